// The shipped designs with effects on the stage, stopped and played: stopped at any time, every
// effect actor shows its target in place as it is initially; at a time inside every effect
// actor's view phase the played stage and the stage stepped to that time are the same. Every
// shipped design shows the same stage after it is saved and opened again, and removing the
// effects of an effect actor then leaves its target and the target's path where they stood.

#include "StageTestSupport.h"

#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/Layer.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "platform/MessageService.h"
#include "stage/ActorIcon.h"
#include "stage/EffectCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Every effect actor that a walk over the scene meets (the scene's own layers; common layers
// have no effect actors in these designs), in the walk's order.
class EffectActorFinder : public ModelVisitor {
public:
    void visitElement(DesignElement *element) override {
        if (auto *effectActor = dynamic_cast<EffectActor *>(element))
            found.push_back(effectActor);
    }
    std::vector<EffectActor *> found;
};

// An effect actor's rectangle on the stage.
platform::Rect stageRect(EffectActor *effectActor) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    effectActor->getAbsolutePosition(x, y);
    effectActor->getSize(w, h);
    return platform::Rect{x, y, x + w, y + h};
}

// How many pixels of the stage's rectangle differ between two paintings.
int differing(StageFixture &stage, const platform::Canvas &a, const platform::Canvas &b,
              const platform::Rect &r) {
    int count = 0;
    const platform::Point o = stage.core->getViewOrigin();
    const platform::Rect all{o.x, o.y, o.x + a.width(), o.y + a.height()};
    for (int32_t y = std::max(r.top, all.top); y < std::min(r.bottom, all.bottom); ++y)
        for (int32_t x = std::max(r.left, all.left); x < std::min(r.right, all.right); ++x)
            count += stage.pixel(a, x, y) != stage.pixel(b, x, y);
    return count;
}

int pixelsOf(StageFixture &stage, const platform::Canvas &canvas, const platform::Rect &r,
             uint32_t colour) {
    int count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            count += stage.pixel(canvas, x, y) == colour;
    return count;
}

// The times to look at: the start, and the middle of every phase of every effect actor, within
// the scene's length.
std::vector<int32_t> momentsOf(const std::vector<EffectActor *> &effectActors, int32_t length) {
    std::set<int32_t> times{0};
    for (EffectActor *effectActor : effectActors) {
        for (int phase = 0; phase < 3; ++phase) {
            const EffectScript *script = effectActor->getPhaseScript(phase);
            if (script && script->getEndTime() > script->getStartTime())
                times.insert(std::min((script->getStartTime() + script->getEndTime()) / 2, length));
        }
    }
    return std::vector<int32_t>(times.begin(), times.end());
}

// Whether the time lies between the effect actor's arrival and its departure.
bool inViewPhase(const EffectActor *effectActor, int32_t time) {
    const EffectScript *view = effectActor->getPhaseScript(1);
    return view && view->getStartTime() < time && time < view->getEndTime();
}

// Only the effect actors stay in the scene's layers: what the other actors do (a sun that rises
// through a masthead, an audio clip that hides while playing) is not in question here.
void keepOnlyEffectActors(Scene *scene) {
    for (Actor *child : scene->getChildren()) {
        auto *layer = dynamic_cast<Layer *>(child);
        if (!layer)
            continue;
        std::vector<Actor *> others;
        for (Actor *actor : layer->getChildren()) {
            if (!dynamic_cast<EffectActor *>(actor))
                others.push_back(actor);
        }
        for (Actor *actor : others)
            layer->deleteChild(actor);
    }
}

struct DesignCase {
    const char *name;
    std::string base; // the design's path without its extension
};

class EffectStageDesignsTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(EffectStageDesignsTest, StoppedTheTargetsStandInPlaceAndBetweenEffectsPlayedAgrees) {
    ModelClassFactory::install();
    platform::ScopedRecordingMessages messages;
    StageFixture stage;
    ASSERT_TRUE(stage.manager.readFile(GetParam().base, kDesignFileId, false)) << GetParam().base;
    int16_t width = 0, height = 0;
    stage.manager.getProductionSize(width, height);
    stage.core->setPageSize(width, height, false);
    stage.manager.setOutlineMode(1);

    int scenesWithEffects = 0;
    for (Scene *scene : stage.manager.getProduction()->getScenes()) {
        EffectActorFinder finder;
        scene->accept(finder);
        const std::vector<EffectActor *> &effectActors = finder.found;
        if (effectActors.empty())
            continue;
        ++scenesWithEffects;
        SCOPED_TRACE("scene \"" + scene->getName() + "\"");
        keepOnlyEffectActors(scene);
        stage.manager.setCurrentScene(scene, nullptr);
        stage.rebuild();
        stage.core->selection.deselectAll();
        // Every actor as it is initially: the scene before its first step.
        stage.manager.refreshScene();
        const platform::Canvas initial = stage.paint();
        for (EffectActor *effectActor : effectActors) {
            auto *target = dynamic_cast<ColoredActor *>(effectActor->getTarget());
            if (target)
                EXPECT_GT(pixelsOf(stage, initial, stageRect(effectActor), target->getColor()), 0)
                    << effectActor->getName() << ": its target is drawn";
        }

        const std::vector<int32_t> moments = momentsOf(effectActors, scene->getDuration(true));
        const std::vector<platform::Canvas> played = stage.paintPlayedAt(moments);

        std::vector<int> compared(effectActors.size(), 0);
        const platform::Rect page{0, 0, width, height};
        for (size_t i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE("at " + std::to_string(moments[i]) + " ms");
            stage.manager.refreshScene();
            stage.manager.setCurrentTime(moments[i]);
            const platform::Canvas stepped = stage.paint();
            EXPECT_EQ(differing(stage, initial, stepped, page), 0)
                << "stopped, every target in place as at first";
            for (size_t e = 0; e < effectActors.size(); ++e) {
                if (!inViewPhase(effectActors[e], moments[i]))
                    continue;
                ++compared[e];
                EXPECT_EQ(differing(stage, played[i], stepped, stageRect(effectActors[e])), 0)
                    << effectActors[e]->getName() << ": played and stepped in its view phase";
            }
        }
        for (size_t e = 0; e < effectActors.size(); ++e)
            EXPECT_GT(compared[e], 0) << effectActors[e]->getName() << ": no view phase";
    }
    EXPECT_GT(scenesWithEffects, 0);
}

std::vector<DesignCase> designs() {
    std::vector<DesignCase> cases{{"effects_sample", KIVO_EFFECTS_DESIGN_BASE}};
#ifdef KIVO_TUTORIAL_DESIGN_BASE
    cases.push_back({"tutorial", KIVO_TUTORIAL_DESIGN_BASE});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, EffectStageDesignsTest, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<DesignCase> &info) {
                             return std::string(info.param.name);
                         });

// A shipped design and the folders of media it uses beside it.
struct ShippedDesign {
    const char *name;
    std::string path;
    std::vector<std::string> mediaFolders;
};

std::vector<ShippedDesign> shippedDesigns() {
    const std::string examples = KIVO_EXAMPLES_DIR;
    std::vector<ShippedDesign> designs{
        {"sample", examples + "/sample.kvd", {}},
        {"effects_sample", examples + "/effects.kvd", {}},
        {"menus_sample", examples + "/menus.kvd", {}},
        {"media_sample", examples + "/media/media.kvd", {"images", "audio"}},
    };
#ifdef KIVO_TUTORIAL_DESIGN_BASE
    designs.push_back({"tutorial", std::string(KIVO_TUTORIAL_DESIGN_BASE) + ".kvd", {"kivotimes"}});
#endif
    return designs;
}

// Each scene made current, its stage stopped at the start and inside every phase of each of
// its effect actors.
std::vector<platform::Canvas> everySceneStopped(StageFixture &stage) {
    std::vector<platform::Canvas> canvases;
    for (Scene *scene : stage.manager.getProduction()->getScenes()) {
        stage.manager.setCurrentScene(scene, nullptr);
        stage.manager.setActiveTrigger(stage.manager.getActiveTrigger());
        stage.rebuild();
        stage.core->selection.deselectAll();
        EffectActorFinder finder;
        scene->accept(finder);
        for (int32_t time : momentsOf(finder.found, scene->getDuration(true))) {
            stage.manager.refreshScene();
            stage.manager.setCurrentTime(time);
            canvases.push_back(stage.paint());
        }
    }
    return canvases;
}

class ShippedDesignRoundTripTest : public ::testing::TestWithParam<ShippedDesign> {};

TEST_P(ShippedDesignRoundTripTest,
       TheStageIsTheSameAfterSavingAndUnwrappingLeavesEveryPathInPlace) {
    ModelClassFactory::install();
    platform::ScopedRecordingMessages messages;
    const ShippedDesign &design = GetParam();
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
                            ("kivo-round-trip-" + std::to_string(::getpid()) + "-" + design.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path source(design.path);
    const std::string path = (folder / source.filename()).string();
    fs::copy_file(source, path);
    for (const std::string &media : design.mediaFolders)
        fs::copy(source.parent_path() / media, folder / media, fs::copy_options::recursive);

    StageFixture stage;
    // Outlines, path lines and waypoint markers shown.
    stage.manager.setOutlineMode(0);
    openDesign(stage, path);
    if (HasFatalFailure())
        return;
    const std::vector<platform::Canvas> opened = everySceneStopped(stage);
    ASSERT_FALSE(opened.empty());

    ASSERT_TRUE(stage.manager.save(false));
    openDesign(stage, path);
    if (HasFatalFailure())
        return;
    const std::vector<platform::Canvas> reopened = everySceneStopped(stage);
    ASSERT_EQ(opened.size(), reopened.size());
    for (size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(differences(opened[i], reopened[i]), "") << "painting " << i;

    // Every effect actor's effects removed from its menus, scene by scene.
    int unwrapped = 0;
    for (Scene *scene : stage.manager.getProduction()->getScenes()) {
        stage.manager.setCurrentScene(scene, nullptr);
        stage.manager.setActiveTrigger(stage.manager.getActiveTrigger());
        stage.rebuild();
        EffectActorFinder finder;
        scene->accept(finder);
        for (EffectActor *effectActor : finder.found) {
            SCOPED_TRACE(scene->getName() + ": " + effectActor->getName());
            Actor *target = effectActor->getTarget();
            ASSERT_NE(target, nullptr);
            int16_t x = 0, y = 0, tx = 0, ty = 0;
            effectActor->getAbsolutePosition(x, y);
            target->getPosition(tx, ty);
            const std::string path = waypointsOnStage(target);
            const std::string markers = waypointMarkersOn(stage);
            effectActor->setEffect(1, nullptr);
            effectActor->effectsChanged();
            for (int32_t remove : {effectcommand::kArrivalFirst + effectcommand::kRemove,
                                   effectcommand::kDepartureFirst + effectcommand::kRemove}) {
                ActorIcon *icon = findActorIconGroup(effectActor);
                ASSERT_NE(icon, nullptr);
                if (icon->doCommand(stage.core, remove) == Icon::kCommandIconGone)
                    break;
            }
            ASSERT_EQ(dynamic_cast<EffectActor *>(target->getContainer()), nullptr) << "unwrapped";
            ++unwrapped;
            int16_t ax = 0, ay = 0;
            target->getAbsolutePosition(ax, ay);
            EXPECT_EQ(ax, x + tx);
            EXPECT_EQ(ay, y + ty);
            EXPECT_EQ(waypointsOnStage(target), path) << "the path where it stood";
            EXPECT_EQ(waypointMarkersOn(stage), markers) << "the markers where they stood";
        }
    }
    if (design.name == std::string("effects_sample"))
        EXPECT_GT(unwrapped, 0);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Designs, ShippedDesignRoundTripTest, ::testing::ValuesIn(shippedDesigns()),
                         [](const ::testing::TestParamInfo<ShippedDesign> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
