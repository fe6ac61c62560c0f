// The movie of an effect actor whose target has scripts of its own: what the movie shows of the
// generated actors at a frame is what the model's play shows at that frame's time, and what
// stepping the model straight to that time shows too. The generated actors carry only the scripts
// that realise the effect; the target's own fade goes into none of them. And the effects sample's
// movie between its effects, against the model's play.

#include "DriverTestSupport.h"

#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/production/CopiedActorFile.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/TextActor.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "util/Rounding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace driver_test {
namespace {

constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kPlaceObject2 = 26;
constexpr uint16_t kRemoveObject2 = 28;
constexpr int32_t kPeriod = 40;
// Frame times inside the arrival, inside the view phase, at the departure's start and inside it
// (the scene lasts 6000 ms: phases of 2000 ms each).
const int32_t kTimes[] = {480, 1000, 1520, 2000, 3000, 4000, 5000};

// What is seen of one generated actor: its opacity as the movie's alpha factor (256 = opaque, 0
// for a hidden actor) and how far it has moved across since the scene's start, in twips.
struct Seen {
    int32_t alpha = 0;
    int32_t left = 0;
    bool operator==(const Seen &o) const { return alpha == o.alpha && left == o.left; }
};

// Empty when the movie shows what the model shows: the same actors, the same opacity, and moves
// that agree to a twip (a centred text's left edge is a fraction of a pixel rounded).
std::string mismatch(const std::vector<Seen> &movie, const std::vector<Seen> &model);

std::string text(const std::vector<Seen> &seen) {
    std::ostringstream out;
    for (const Seen &s : seen)
        out << "(" << s.alpha << ", " << s.left << ") ";
    return out.str();
}

std::string mismatch(const std::vector<Seen> &movie, const std::vector<Seen> &model) {
    bool same = movie.size() == model.size();
    for (size_t i = 0; same && i < movie.size(); ++i)
        same = movie[i].alpha == model[i].alpha && std::abs(movie[i].left - model[i].left) <= 1;
    return same ? std::string() : "movie " + text(movie) + "/ model " + text(model);
}

// For each effect actor of the layer, each time of kTimes: its generated actors as seen.
using Expected = std::vector<std::vector<std::vector<Seen>>>;

// The moves measured from where each actor stood at the start.
std::vector<Seen> movedSince(std::vector<Seen> seen, const std::vector<Seen> &start) {
    for (size_t i = 0; i < seen.size() && i < start.size(); ++i)
        seen[i].left -= start[i].left;
    return seen;
}

std::vector<Seen> seenOf(EffectActor *effectActor) {
    std::vector<Seen> seen;
    for (Actor *actor : effectActor->getGeneratedContainer()->getChildren()) {
        float x = 0, y = 0;
        actor->getCurrentPosition(x, y);
        const int32_t alpha =
            actor->isCurrentlyShown() ? actor->getCurrentIntensity() * 255 / 10000 * 256 / 255 : 0;
        seen.push_back({alpha, roundHalfUp(double(x) * 20)});
    }
    return seen;
}

// The actor's own intensity script: to the value over [start, end].
void giveOwnFade(Actor *actor, int16_t value, int32_t start, int32_t end) {
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setTargetValue(value);
    fade->setStartTime(start);
    fade->setEndTime(end);
    fade->setTarget(actor);
    actor->addScript(TriggerEvent::StartOfScene, fade);
}

EffectActor *wrapWith(Layer *layer, Actor *target, Effect *arrival, Effect *departure) {
    layer->appendChild(target);
    EffectActor *effectActor = EffectActor::wrap(target);
    effectActor->setEffect(0, arrival);
    effectActor->setEffect(2, departure);
    effectActor->rebuild();
    return effectActor;
}

// Three actors fading by their own scripts, each under effects; the model's play of the scene,
// in frame steps as the movie samples it, and the model stepped straight to each time must agree.
void fillWithOwnFades(Production &production, Expected &expected) {
    production.setPlayerSize(320, 260);
    Scene *scene = production.sceneAt(0);
    scene->setDuration(6000);
    Layer *layer = scene->getMainLayer();

    auto *ellipse = new EllipseActor(platform::rgb(200, 0, 0), 120, 20, 60, 40);
    giveOwnFade(ellipse, 0, 0, 1000);
    auto *slideOut = new SlideEffect(nullptr);
    slideOut->setMode(0); // to the left edge, as "Slide out/Scale..." makes it
    std::vector<EffectActor *> effectActors;
    effectActors.push_back(wrapWith(layer, ellipse, nullptr, slideOut));

    auto *box = new RectangleActor(platform::rgb(0, 0, 200), 120, 90, 60, 40);
    giveOwnFade(box, 2000, 0, 1000);
    effectActors.push_back(wrapWith(layer, box, new FadeEffect(nullptr, false), nullptr));

    auto *words = new TextActor("Hey", platform::rgb(0, 120, 0), 110, 170, 80, 30);
    giveOwnFade(words, 0, 500, 1500);
    effectActors.push_back(wrapWith(layer, words, new WaveEffect, new CompressEffect));

    expected.assign(effectActors.size(), {});
    scene->resetPlayState();
    scene->activateTrigger(TriggerEvent::StartOfScene);
    int32_t now = 0;
    scene->advanceTo(now);
    std::vector<std::vector<Seen>> start;
    for (EffectActor *effectActor : effectActors)
        start.push_back(seenOf(effectActor));
    for (int32_t time : kTimes) {
        while (now < time) {
            now += kPeriod;
            scene->advanceTo(now);
        }
        for (size_t i = 0; i < effectActors.size(); ++i)
            expected[i].push_back(movedSince(seenOf(effectActors[i]), start[i]));
    }
    for (size_t t = 0; t < std::size(kTimes); ++t) {
        scene->resetPlayState();
        scene->activateTrigger(TriggerEvent::StartOfScene);
        scene->advanceTo(kTimes[t]);
        for (size_t i = 0; i < effectActors.size(); ++i) {
            SCOPED_TRACE("effect actor " + std::to_string(i) + " at " + std::to_string(kTimes[t]));
            EXPECT_EQ(text(movedSince(seenOf(effectActors[i]), start[i])), text(expected[i][t]))
                << "stepped vs played";
        }
    }
    scene->resetPlayState();
}

// A sprite's display list after each of its frames: depth to (alpha factor, horizontal
// translation in twips).
std::vector<std::map<uint16_t, Seen>> framesOf(const swfread::Tag &sprite) {
    std::vector<std::map<uint16_t, Seen>> frames;
    std::map<uint16_t, Seen> list;
    for (const swfread::Tag &tag : sprite.spriteTags) {
        if (tag.code == kShowFrame) {
            frames.push_back(list);
        } else if (tag.code == kRemoveObject2) {
            list.erase(swfread::decodeRemoveObject2(tag));
        } else if (tag.code == kPlaceObject2) {
            const swfread::PlaceObject2 place = swfread::decodePlaceObject2(tag);
            Seen &seen = list[place.depth];
            if (place.matrix)
                seen.left = place.matrix->translateX;
            if (place.colorTransform)
                seen.alpha = place.colorTransform->multiply[3];
        }
    }
    return frames;
}

std::vector<Seen> inDepthOrder(const std::map<uint16_t, Seen> &list) {
    std::vector<Seen> seen;
    for (const auto &entry : list)
        seen.push_back(entry.second);
    return seen;
}

// The effect actors' sprites: those that the layers' sprites place under a name starting with
// "e", in the order placed.
std::vector<const swfread::Tag *> effectSpritesOf(const swfread::Movie &movie) {
    std::vector<const swfread::Tag *> effectSprites;
    for (const swfread::Tag &tag : movie.tags) {
        if (tag.code != 39)
            continue;
        for (const swfread::Tag *inner : tagsWithCode(tag.spriteTags, kPlaceObject2)) {
            const swfread::PlaceObject2 place = swfread::decodePlaceObject2(*inner);
            if (place.name && place.name->front() == 'e' && place.characterId)
                effectSprites.push_back(findSprite(movie, *place.characterId));
        }
    }
    return effectSprites;
}

// Only the actors shown, each with its move since the start.
std::vector<Seen> shownMovedSince(const std::vector<Seen> &seen, const std::vector<Seen> &start) {
    std::vector<Seen> shown;
    const std::vector<Seen> moved = movedSince(seen, start);
    for (const Seen &s : moved) {
        if (s.alpha > 0)
            shown.push_back(s);
    }
    return shown;
}

class EffectMovieTest : public PextorRunFixture {};

// The effects sample between its effects (its phases are 2 s each: 3 s lies in every view
// phase): each effect actor's movie shows the one copy that the model's play shows, opaque and in
// its place, as the stage shows it played and stopped.
TEST_F(EffectMovieTest, BetweenItsEffectsTheEffectsSamplesMovieShowsWhatTheModelPlays) {
    constexpr int32_t kView = 3000;
    SwfProductionManager manager;
    const std::string design = folder.file("effects.kvd");
    {
        const std::vector<uint8_t> bytes =
            readFile(std::string(KIVO_TEST_DATA) + "/../../examples/effects.kvd");
        std::ofstream out(design, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    ASSERT_TRUE(manager.readFile(folder.file("effects"), kDesignFileId, false));
    Scene *scene = manager.getProduction()->sceneAt(0);
    ASSERT_NE(scene, nullptr);
    std::vector<EffectActor *> effectActors;
    for (Actor *actor : scene->getMainLayer()->getChildren()) {
        if (auto *effectActor = dynamic_cast<EffectActor *>(actor))
            effectActors.push_back(effectActor);
    }
    ASSERT_EQ(effectActors.size(), 11u);
    scene->resetPlayState();
    scene->activateTrigger(TriggerEvent::StartOfScene);
    scene->advanceTo(0);
    std::vector<std::vector<Seen>> start;
    for (EffectActor *effectActor : effectActors)
        start.push_back(seenOf(effectActor));
    for (int32_t now = kPeriod; now <= kView; now += kPeriod)
        scene->advanceTo(now);
    std::vector<std::vector<Seen>> expected;
    for (size_t i = 0; i < effectActors.size(); ++i) {
        expected.push_back(shownMovedSince(seenOf(effectActors[i]), start[i]));
        EXPECT_EQ(expected.back().size(), 1u) << effectActors[i]->getName() << ": the view copy";
    }
    scene->resetPlayState();

    const std::string movieFile = folder.file("effects.swf");
    ASSERT_EQ(exportDesignToSwf(design, movieFile), 0u) << listing.str();
    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));
    const std::vector<const swfread::Tag *> effectSprites = effectSpritesOf(movie);
    ASSERT_EQ(effectSprites.size(), expected.size());
    for (size_t i = 0; i < effectSprites.size(); ++i) {
        SCOPED_TRACE(effectActors[i]->getName());
        ASSERT_NE(effectSprites[i], nullptr);
        const std::vector<std::map<uint16_t, Seen>> frames = framesOf(*effectSprites[i]);
        const size_t frame = size_t(kView / kPeriod);
        ASSERT_LT(frame, frames.size());
        EXPECT_EQ(mismatch(shownMovedSince(inDepthOrder(frames[frame]), inDepthOrder(frames[0])),
                           expected[i]),
                  "");
    }
}

TEST_F(EffectMovieTest, TheMovieShowsWhatPlayingAndSteppingShowOfTheGeneratedActors) {
    SwfProductionManager manager;
    const std::string design = folder.file("ownfades.kvd");
    Expected expected;
    saveDesign(design, [&](Production &production) { fillWithOwnFades(production, expected); });
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(expected.size(), 3u);
    // The ellipse's own fade has no say: its copy is opaque until the slide-out takes it away.
    EXPECT_EQ(expected[0][0][0].alpha, 256) << "arrival copy at 480 ms";
    EXPECT_EQ(expected[0][2][0].alpha, 256) << "arrival copy at 1520 ms";
    EXPECT_EQ(expected[0][3][1].alpha, 256) << "view copy at 2000 ms";
    EXPECT_EQ(expected[0][4][1].alpha, 256) << "view copy at 3000 ms";
    EXPECT_EQ(expected[0][5][2].alpha, 256) << "departure copy at 4000 ms";
    EXPECT_NE(expected[0][6][2].left, expected[0][5][2].left) << "departure copy sliding";

    const std::string movieFile = folder.file("ownfades.swf");
    ASSERT_EQ(exportDesignToSwf(design, movieFile), 0u) << listing.str();
    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));

    const std::vector<const swfread::Tag *> effectSprites = effectSpritesOf(movie);
    ASSERT_EQ(effectSprites.size(), expected.size());
    for (size_t i = 0; i < effectSprites.size(); ++i) {
        ASSERT_NE(effectSprites[i], nullptr);
        const std::vector<std::map<uint16_t, Seen>> frames = framesOf(*effectSprites[i]);
        ASSERT_FALSE(frames.empty());
        const std::vector<Seen> start = inDepthOrder(frames[0]);
        for (size_t t = 0; t < std::size(kTimes); ++t) {
            SCOPED_TRACE("effect actor " + std::to_string(i) + " at " + std::to_string(kTimes[t]));
            // Frame n (from 0) shows the time n x the period.
            const size_t frame = size_t(kTimes[t] / kPeriod);
            ASSERT_LT(frame, frames.size());
            EXPECT_EQ(mismatch(movedSince(inDepthOrder(frames[frame]), start), expected[i][t]), "");
        }
    }
}

// An effect actor copied into another scene: the movie plays the pasted copy's generated actors
// frame by frame as it plays the original's (a copy that lost its generated actors' targets
// would stand still, and the design would not pass the pre-export check).
TEST_F(EffectMovieTest, APastedEffectActorMovesInTheMovieAsTheOriginal) {
    SwfProductionManager manager;
    const std::string design = folder.file("pasted.kvd");
    const std::string copied = folder.file("copied");
    saveDesign(design, [&](Production &production) {
        production.setPlayerSize(320, 260);
        Scene *one = production.sceneAt(0);
        one->setDuration(6000);
        auto *slideIn = new SlideEffect(nullptr);
        slideIn->setMode(0); // from the left edge, as "Slide in/Scale..." makes it
        EffectActor *original =
            wrapWith(one->getMainLayer(),
                     new EllipseActor(platform::rgb(200, 0, 0), 120, 20, 60, 40), slideIn, nullptr);
        ASSERT_TRUE(CopiedActorFile::copy({original}, false, copied));
        auto *two = new Scene(&production);
        two->setDuration(6000);
        production.insertScene(two, -1);
        std::vector<Actor *> pasted = CopiedActorFile::paste(copied);
        ASSERT_EQ(pasted.size(), 1u);
        two->addActor(pasted[0], two->getMainLayer());
        pasted[0]->relinkScripts();
    });
    ASSERT_FALSE(HasFailure());

    const std::string movieFile = folder.file("pasted.swf");
    ASSERT_EQ(exportDesignToSwf(design, movieFile), 0u) << listing.str();
    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));
    const std::vector<const swfread::Tag *> effectSprites = effectSpritesOf(movie);
    ASSERT_EQ(effectSprites.size(), 2u);
    ASSERT_NE(effectSprites[0], nullptr);
    ASSERT_NE(effectSprites[1], nullptr);
    const std::vector<std::map<uint16_t, Seen>> original = framesOf(*effectSprites[0]);
    const std::vector<std::map<uint16_t, Seen>> copy = framesOf(*effectSprites[1]);
    ASSERT_EQ(copy.size(), original.size());
    ASSERT_GT(original.size(), size_t(1000 / kPeriod));
    EXPECT_NE(text(inDepthOrder(original[0])), text(inDepthOrder(original[1000 / kPeriod])))
        << "the original slides in";
    for (size_t frame = 0; frame < original.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(text(inDepthOrder(copy[frame])), text(inDepthOrder(original[frame])));
    }
}

} // namespace
} // namespace driver_test
