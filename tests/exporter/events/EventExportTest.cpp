// Mouse events exported from saved designs: the event walk's records, target wrappers, the
// invisible buttons with their conditions, and the labelled event timelines in the wrappers.

#include "driver/DriverTestSupport.h"
#include "media/MediaTestFiles.h"
#include "run/RunTestSupport.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/events/EventCollector.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/EventTargetSet.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SceneExporter.h"
#include "exporter/swf/SwfSprite.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace driver_test;

namespace {

// Checks how mouse events in a saved design come out in the exported SWF movie, at two levels. The
// fixture's exportDesign saves a one-scene design, exports it and reads the movie back. Its
// helpers then find the main layer's sprite, the wrappers inside it by placement name, and the
// definitions those placements refer to. The fixture tests look at the collector's
// ActorExportRecords through the manager's exporter map, the DefineButton2 conditions and actions,
// and the frame labels that open each event stretch. The EventTimelineTest cases skip the driver:
// they run the collector, build a session, sample and finish one scene, then call
// recordEventTimelines at 40 ms a frame.
constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kStartSound = 15;
constexpr uint16_t kPlaceObject2 = 26;
constexpr uint16_t kDefineButton2 = 34;
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kDefineSprite = 39;
constexpr uint16_t kFrameLabel = 43;

// A colour script of the event on the owner that turns the target red from 0 to endMs.
void turnRedOn(Actor *owner, TriggerEvent event, Actor *target, int32_t endMs) {
    auto *script = new ColorScript();
    script->setTargetColor(platform::rgb(255, 0, 0));
    script->setTarget(target);
    script->setStartTime(0);
    script->setEndTime(endMs);
    // The ASSERT inside a void helper only ends this helper on failure; the calling test goes on
    // running.
    ASSERT_TRUE(owner->addScript(event, script));
}

RectangleActor *addRectangle(Layer *layer, int16_t x) {
    // Each rectangle is 40 by 30 pixels at y 10, so its centre lies at x + 20, 25, which the
    // matrix checks below use.
    auto *rectangle = new RectangleActor(platform::rgb(0, 0, 200), x, 10, 40, 30);
    layer->appendChild(rectangle);
    return rectangle;
}

// A placed instance of a timeline: its PlaceObject2 and the sprite or button it places.
struct Placed {
    swfread::PlaceObject2 place;
    const swfread::Tag *definition = nullptr;
};

class EventExportTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    SwfProductionManager manager;
    swfread::Movie movie;

    // fill runs inside the save callback, after the scene's duration has been set to 200 ms, so
    // every design here is exported with that length.
    void exportDesign(const std::function<void(Layer *)> &fill) {
        const std::string design = folder.file("events.kvd");
        saveDesign(design, [&](Production &production) {
            production.sceneAt(0)->setDuration(200);
            fill(production.sceneAt(0)->getMainLayer());
        });
        const std::string file = folder.file("events.swf");
        // Only bit 8 of the export's result is checked here; other bits may be set. The
        // common-layers test instead requires a result of exactly 0.
        ASSERT_EQ(exportDesignToSwf(design, file) & 8u, 0u);
        movie = swfread::readMovie(readFile(file));
    }

    // The actors of the opened design's main layer.
    Actor *actor(size_t index) {
        // Reads from the production the manager opened during export, not the one built in fill,
        // so the Actor pointers match the keys of the exporter map.
        return manager.getProduction()->sceneAt(0)->getMainLayer()->getChildren().at(index);
    }
    uint32_t identity(Actor *element) {
        // Dereferences the record without a check: the element must have been seen by the export.
        return manager.getExporterMap().find(element)->getIdentity();
    }
    std::string label(int event, Actor *element) {
        char text[32];
        // The label joins the event number and the identity in hex: event 4 of an element with
        // identity 0x1f gives "e4_a1f". The 32-byte buffer holds any int and 32-bit hex value.
        std::snprintf(text, sizeof text, "e%d_a%x", event, identity(element));
        return text;
    }

    const swfread::Tag *definitionById(uint16_t id) const {
        for (const swfread::Tag &tag : movie.tags) {
            // Sprites are matched on their decoded spriteId. Every other tag is matched on its
            // first two body bytes read little-endian, so body bytes 0x05, 0x01 give id 0x0105.
            if (tag.code == kDefineSprite && tag.spriteId == id)
                return &tag;
            if (tag.code != kDefineSprite && tag.body.size() >= 2 &&
                (tag.body[0] | tag.body[1] << 8) == id)
                return &tag;
        }
        return nullptr;
    }
    // The first placements (with a character) of a timeline, by depth order of appearance.
    std::vector<Placed> placed(const std::vector<swfread::Tag> &tags) const {
        std::vector<Placed> found;
        for (const swfread::Tag *tag : tagsWithCode(tags, kPlaceObject2)) {
            swfread::PlaceObject2 place = swfread::decodePlaceObject2(*tag);
            // PlaceObject2 tags without a character only move or change what is already at a
            // depth; they are skipped. The list therefore follows tag order and can include
            // characters placed in later frames.
            if (place.characterId)
                found.push_back({place, definitionById(*place.characterId)});
        }
        return found;
    }
    // The main layer's sprite: placed by the scene sprite as "l1".
    const swfread::Tag *layerSprite() const {
        // Only sprites in the movie's top-level tag list are searched. The first placement named
        // "l1" that has a known definition wins.
        for (const swfread::Tag &tag : movie.tags)
            if (tag.code == kDefineSprite)
                for (const Placed &p : placed(tag.spriteTags))
                    if (p.place.name == std::string("l1") && p.definition)
                        return p.definition;
        return nullptr;
    }
    const swfread::Tag *childNamed(const swfread::Tag *sprite, const std::string &name) const {
        // The first placement with the name is used. Its definition may be nullptr if the id has
        // no definition tag.
        for (const Placed &p : placed(sprite->spriteTags))
            if (p.place.name == name)
                return p.definition;
        return nullptr;
    }
};

TEST_F(EventExportTest, AClickThatChangesAnotherActorWrapsBothAndJumpsTheTargetsWrapper) {
    exportDesign([](Layer *layer) {
        RectangleActor *r = addRectangle(layer, 10);
        RectangleActor *t = addRectangle(layer, 100);
        turnRedOn(r, TriggerEvent::MouseClicked, t, 200);
    });
    EXPECT_EQ(manager.warningCount(), 0);
    Actor *r = actor(0);
    Actor *t = actor(1);
    // The collector's records show the direction of the event: R owns one event and targets
    // nothing, and T owns no event but is targeted once.
    ActorExportRecord *rRecord = manager.getExporterMap().find(r);
    ActorExportRecord *tRecord = manager.getExporterMap().find(t);
    ASSERT_TRUE(rRecord && tRecord);
    EXPECT_EQ(rRecord->eventCount(), 1);
    EXPECT_EQ(rRecord->getTargetCount(), 0);
    EXPECT_EQ(tRecord->eventCount(), 0);
    EXPECT_EQ(tRecord->getTargetCount(), 1);
    EXPECT_EQ(rRecord->getContext(), manager.getProduction()->sceneAt(0));
    ASSERT_TRUE(rRecord->eventTargets(0));
    // The event's target set takes its duration from the colour script's end time, 200 ms.
    EXPECT_EQ(rRecord->eventTargets(0)->getDuration(), 200);

    const swfread::Tag *layer = layerSprite();
    ASSERT_TRUE(layer);
    const swfread::Tag *rWrapper = childNamed(layer, "p1");
    const swfread::Tag *tWrapper = childNamed(layer, "p2");
    ASSERT_TRUE(rWrapper && tWrapper) << "both stand in wrappers named by kind and depth";
    // Both the wrappers and anything else placed directly in the layer sprite must come without a
    // matrix or colour transform, so moving or tinting happens inside the wrapper.
    for (const Placed &p : placed(layer->spriteTags)) {
        EXPECT_FALSE(p.place.matrix) << "wrappers stand untransformed";
        EXPECT_FALSE(p.place.colorTransform);
    }

    // R's wrapper: R at depth 1, its button at depth 2.
    std::vector<Placed> inR = placed(rWrapper->spriteTags);
    ASSERT_EQ(inR.size(), 2u);
    EXPECT_EQ(inR[0].place.depth, 1);
    EXPECT_EQ(inR[1].place.depth, 2);
    ASSERT_TRUE(inR[1].definition);
    ASSERT_EQ(inR[1].definition->code, kDefineButton2);
    // The 500 x 500 hit area scaled to R's 40 x 30 pixels and centred on it.
    ASSERT_TRUE(inR[1].place.matrix);
    // The matrix scale is 16.16 fixed point: 40 * 65536 / 500 truncates to 5242, and 30 * 65536 /
    // 500 to 3932.
    EXPECT_EQ(inR[1].place.matrix->scaleX, 40 * 65536 / 500);
    EXPECT_EQ(inR[1].place.matrix->scaleY, 30 * 65536 / 500);
    // Translation is in twips, 20 per pixel: R's centre at (30, 25) pixels gives (600, 500).
    EXPECT_EQ(inR[1].place.matrix->translateX, (10 + 20) * 20);
    EXPECT_EQ(inR[1].place.matrix->translateY, (10 + 15) * 20);

    const swfread::Button2 button = swfread::decodeButton2(*inR[1].definition);
    EXPECT_FALSE(button.trackAsMenu);
    ASSERT_EQ(button.records.size(), 1u);
    const swfread::ButtonRecord &record = button.records[0];
    EXPECT_TRUE(record.hitTest);
    EXPECT_FALSE(record.up || record.over || record.down);
    // The button's only record is a hit area with no visible state, so the button adds a clickable
    // region without drawing anything.
    EXPECT_EQ(record.depth, 20);
    EXPECT_EQ(record.colorTransform.multiply, (std::array<int32_t, 4>{0, 256, 0, 128}));
    ASSERT_EQ(button.conditions.size(), 1u);
    EXPECT_EQ(button.conditions[0].word, 0x08);
    // The click pushes the target wrapper's path from the main timeline and a label, then plays.
    // The path goes through the scene sprite s0, the layer l1 and T's wrapper p2, which jumps T's
    // wrapper, not R's.
    const std::vector<std::string> actions = {"push:/s0/l1/p2:" + label(0, r), "goto:play"};
    EXPECT_EQ(describe(button.conditions[0].actions), actions);

    // T's wrapper: the scene's frames, then the labelled stretch in which T turns red.
    const auto labels = frameLabels(tWrapper->spriteTags);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].second, label(0, r));
    // Only the target's wrapper gets a stretch; R's wrapper keeps just the scene's frames.
    EXPECT_TRUE(frameLabels(rWrapper->spriteTags).empty());
    std::vector<const swfread::Tag *> afterLabel;
    bool seen = false;
    // Once the first label is seen, every later PlaceObject2 is kept. The last one is therefore
    // T's final state in the stretch.
    for (const swfread::Tag &tag : tWrapper->spriteTags) {
        seen = seen || tag.code == kFrameLabel;
        if (seen && tag.code == kPlaceObject2)
            afterLabel.push_back(&tag);
    }
    ASSERT_FALSE(afterLabel.empty());
    const swfread::PlaceObject2 last = swfread::decodePlaceObject2(*afterLabel.back());
    ASSERT_TRUE(last.colorTransform);
    // SWF colour multipliers are 8.8 fixed point, so 256 is full red and 0 removes blue.
    EXPECT_EQ(last.colorTransform->multiply[0], 256) << "red at the end";
    EXPECT_EQ(last.colorTransform->multiply[2], 0);
}

TEST_F(EventExportTest, EnterAndExitOnItselfGiveTwoConditionsJumpingItsOwnWrapper) {
    exportDesign([](Layer *layer) {
        RectangleActor *e = addRectangle(layer, 10);
        turnRedOn(e, TriggerEvent::MouseEnter, e, 80);
        turnRedOn(e, TriggerEvent::MouseExit, e, 0);
    });
    Actor *e = actor(0);
    const swfread::Tag *wrapper = childNamed(layerSprite(), "p1");
    ASSERT_TRUE(wrapper);
    std::vector<Placed> inside = placed(wrapper->spriteTags);
    ASSERT_EQ(inside.size(), 2u);
    const swfread::Button2 button = swfread::decodeButton2(*inside[1].definition);
    ASSERT_EQ(button.conditions.size(), 2u);
    // Enter and exit each get their own condition, in that order, and each jumps the element's own
    // wrapper p1 with a label for its event number, 4 or 5.
    EXPECT_EQ(button.conditions[0].word, 0x01 | 0x80 | 0x20);
    EXPECT_EQ(button.conditions[1].word, 0x02 | 0x100 | 0x10);
    EXPECT_EQ(describe(button.conditions[0].actions),
              (std::vector<std::string>{"push:/s0/l1/p1:" + label(4, e), "goto:play"}));
    EXPECT_EQ(describe(button.conditions[1].actions),
              (std::vector<std::string>{"push:/s0/l1/p1:" + label(5, e), "goto:play"}));
    const auto labels = frameLabels(wrapper->spriteTags);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].second, label(4, e));
    EXPECT_EQ(labels[1].second, label(5, e));
    // The exit's scripts end at 0 ms: its stretch is one recorded frame, then the two frames of
    // the close, the second stepping back to the first.
    int framesAfterExit = 0;
    bool inExit = false;
    for (const swfread::Tag &tag : wrapper->spriteTags) {
        // inExit is reset on every label, so only ShowFrame tags after the exit's label, up to any
        // later label, are counted.
        if (tag.code == kFrameLabel)
            inExit = swfread::decodeFrameLabel(tag) == label(5, e);
        if (inExit && tag.code == kShowFrame)
            ++framesAfterExit;
    }
    EXPECT_EQ(framesAfterExit, 3);
}

TEST_F(EventExportTest, ATargetOfTwoElementsGetsOneStretchPerTriggeringElement) {
    exportDesign([](Layer *layer) {
        RectangleActor *a = addRectangle(layer, 10);
        RectangleActor *b = addRectangle(layer, 60);
        RectangleActor *t = addRectangle(layer, 120);
        turnRedOn(a, TriggerEvent::MouseClicked, t, 40);
        turnRedOn(b, TriggerEvent::MouseDown, t, 40);
    });
    // T is the third rectangle, so its wrapper sits at depth 3 as p3.
    const swfread::Tag *tWrapper = childNamed(layerSprite(), "p3");
    ASSERT_TRUE(tWrapper);
    const auto labels = frameLabels(tWrapper->spriteTags);
    ASSERT_EQ(labels.size(), 2u);
    // One label for each triggering element: A's click gets event 0 and B's mouse-down gets event
    // 1, and they appear in that order.
    EXPECT_EQ(labels[0].second, label(0, actor(0)));
    EXPECT_EQ(labels[1].second, label(1, actor(1)));
}

TEST_F(EventExportTest, AGroupWithAClickOfItsOwnKeepsItsSpriteAndHoldsItsButton) {
    exportDesign([](Layer *layer) {
        auto *group = new ActorGroup();
        // The rectangle takes depth 1, so the group is placed at depth 2 as g2.
        addRectangle(layer, 0);
        group->appendChild(new RectangleActor(platform::rgb(9, 9, 9), 0, 0, 20, 20));
        group->appendChild(new RectangleActor(platform::rgb(9, 9, 9), 30, 0, 20, 20));
        layer->appendChild(group);
        // The group's own click targets its second child, so the child is wrapped and the group
        // itself is not.
        turnRedOn(group, TriggerEvent::MouseClicked, group->getChildren()[1], 40);
    });
    const swfread::Tag *groupSprite = childNamed(layerSprite(), "g2");
    ASSERT_TRUE(groupSprite) << "not wrapped: no action targets it";
    std::vector<Placed> inside = placed(groupSprite->spriteTags);
    // Inside the group: the first child at depth 1, the wrapped second child p2 at depth 2, and
    // the group's button placed after them.
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[1].place.name, "p2") << "the targeted child is wrapped";
    EXPECT_EQ(inside[2].place.depth, 3) << "the button after the last child";
    ASSERT_TRUE(inside[2].definition);
    EXPECT_EQ(inside[2].definition->code, kDefineButton2);
}

TEST_F(EventExportTest, AClickThatSetsASoundStateStartsTheSoundInTheClipsWrapper) {
    // The WAV has a default header and four 16-bit samples, enough for the clip to export a sound.
    mediatest::writeFile(folder.file("chime.wav"),
                         mediatest::wavFile({}, mediatest::pcm16({0, 100, 200, 100})));
    exportDesign([](Layer *layer) {
        RectangleActor *r = addRectangle(layer, 10);
        // The clip is added after R, so it takes depth 2 and its wrapper is p2.
        auto *clip = new MediaActor("chime.wav", "", 0, 0, false, 0, 0, 10, 10, true);
        clip->setInitialState(MediaActor::kStop);
        layer->appendChild(clip);
        auto *action = new ActionScript(ActionKind::AudioState);
        action->setPlayState(MediaActor::kLoop);
        action->setTarget(clip);
        ASSERT_TRUE(r->addScript(TriggerEvent::MouseClicked, action));
    });
    EXPECT_EQ(manager.warningCount(), 0);
    const swfread::Tag *clipWrapper = childNamed(layerSprite(), "p2");
    ASSERT_TRUE(clipWrapper);
    // Silent while the scene plays (it starts at stop); the click's stretch starts it looping.
    const auto labels = frameLabels(clipWrapper->spriteTags);
    ASSERT_EQ(labels.size(), 1u);
    std::vector<const swfread::Tag *> starts = tagsWithCode(clipWrapper->spriteTags, kStartSound);
    ASSERT_EQ(starts.size(), 1u);
    const swfread::StartSound start = swfread::decodeStartSound(*starts[0]);
    // The start matches the loop state set by the click.
    EXPECT_TRUE(start.syncNoMultiple);
    EXPECT_TRUE(start.hasLoops);
    bool labelBefore = false;
    // The walk stops at the StartSound, so labelBefore is true only if the click's label comes
    // before it in the wrapper's tags.
    for (const swfread::Tag &tag : clipWrapper->spriteTags) {
        if (tag.code == kFrameLabel)
            labelBefore = true;
        if (&tag == starts[0])
            break;
    }
    EXPECT_TRUE(labelBefore);
}

// A menu exports as a sprite of its item groups. Each item's click runs a copy of its link that
// acts on the item's group, so the group is wrapped, and its button sits in the wrapper after
// it: the click jumps the wrapper to a stretch that goes to the linked scene, the mouse-over
// jumps the highlight's and the caption's wrappers to theirs.
TEST_F(EventExportTest, AMenuItemIsAWrappedGroupWhoseButtonLightsItAndGoesToItsScene) {
    const std::string design = folder.file("menu.kvd");
    saveDesign(design, [](Production &production) {
        production.setPlayerSize(400, 300);
        production.sceneAt(0)->setDuration(200);
        // A second scene is appended as the destination of the item's link. The link's destination
        // index 1 refers to it.
        production.insertScene(new Scene(&production), -1);
        auto *button = new MenuActor(true);
        production.sceneAt(0)->getMainLayer()->appendChild(button);
        auto *link = new ActionScript(ActionKind::GoToScene);
        link->setDestinationSceneIndex(1);
        button->items[0]->setLink(link);
        // rebuild is called after the link is set, so the item groups are built with the link in
        // place.
        button->rebuild();
    });
    const std::string file = folder.file("menu.swf");
    // Bit 8 of the export's result must be clear, as in the fixture's exportDesign.
    ASSERT_EQ(exportDesignToSwf(design, file) & 8u, 0u);
    movie = swfread::readMovie(readFile(file));
    EXPECT_EQ(manager.warningCount(), 0);
    auto *menu = dynamic_cast<MenuActor *>(actor(0));
    // One item gives the menu exactly one child, the item's group. Its record supplies the labels
    // below.
    ASSERT_TRUE(menu && menu->getChildCount() == 1);
    Actor *group = menu->getChildren()[0];

    const swfread::Tag *menuSprite = childNamed(layerSprite(), "a1");
    ASSERT_TRUE(menuSprite) << "neither wrapped nor holding a button: no script acts on it";
    std::vector<Placed> items = placed(menuSprite->spriteTags);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].place.name, "p1");
    ASSERT_TRUE(items[0].definition);
    const swfread::Tag &wrapper = *items[0].definition;
    std::vector<Placed> inside = placed(wrapper.spriteTags);
    ASSERT_EQ(inside.size(), 2u);
    // The wrapper holds the item's group g1 at depth 1 and the button after it.
    EXPECT_EQ(inside[0].place.name, "g1");
    ASSERT_TRUE(inside[1].definition);
    ASSERT_EQ(inside[1].definition->code, kDefineButton2);

    const swfread::Button2 button = swfread::decodeButton2(*inside[1].definition);
    ASSERT_EQ(button.conditions.size(), 3u);
    // Three conditions in order: click, then enter and exit, the same flag words as in the
    // enter-and-exit test.
    EXPECT_EQ(button.conditions[0].word, 0x08);
    EXPECT_EQ(describe(button.conditions[0].actions),
              (std::vector<std::string>{"push:/s0/l1/a1/p1:" + label(0, group), "goto:play"}));
    EXPECT_EQ(button.conditions[1].word, 0x01 | 0x80 | 0x20);
    EXPECT_EQ(button.conditions[2].word, 0x02 | 0x100 | 0x10);
    for (int event : {4, 5}) {
        SCOPED_TRACE(event);
        // Condition 1 is the enter (event 4) and condition 2 the exit (event 5).
        const std::vector<std::string> actions =
            describe(button.conditions[event == 4 ? 1 : 2].actions);
        // The highlight and the caption, each in its wrapper inside the item's group.
        ASSERT_EQ(actions.size(), 4u);
        for (size_t i = 0; i < actions.size(); i += 2) {
            // rfind with position 0 tests that the action starts with the prefix: the wrappers
            // jumped lie inside the item group g1, deeper than the item's own wrapper.
            EXPECT_EQ(actions[i].rfind("push:/s0/l1/a1/p1/g1/p", 0), 0u) << actions[i];
            EXPECT_NE(actions[i].find(":" + label(event, group)), std::string::npos);
            EXPECT_EQ(actions[i + 1], "goto:play");
        }
    }

    // The click's stretch asks the main timeline for scene 1.
    bool inClick = false, navigates = false;
    for (const swfread::Tag &tag : wrapper.spriteTags) {
        if (tag.code == kFrameLabel)
            inClick = swfread::decodeFrameLabel(tag) == label(0, group);
        if (!inClick || tag.code != kDoAction)
            continue;
        const std::vector<std::string> actions = describe(swfread::decodeDoAction(tag));
        const auto scene = std::find(actions.begin(), actions.end(), "push:scene");
        // The stretch must push "scene" directly followed by "push:1", the destination scene's
        // index.
        navigates = navigates || (scene != actions.end() && scene + 1 != actions.end() &&
                                  *(scene + 1) == "push:1");
    }
    EXPECT_TRUE(navigates);
}

// The tags of a sprite from its frame label on.
std::vector<const swfread::Tag *> tagsAfterLabel(const swfread::Tag *sprite,
                                                 const std::string &label, uint16_t code) {
    std::vector<const swfread::Tag *> found;
    bool seen = false;
    for (const swfread::Tag &tag : sprite->spriteTags) {
        if (tag.code == kFrameLabel)
            seen = swfread::decodeFrameLabel(tag) == label;
        if (seen && tag.code == code)
            found.push_back(&tag);
    }
    return found;
}

// A click on a rectangle of the main layer changes actors that lie in the common layers: each
// target's stretch plays it at the stretch's times, though the click's scene does not hold it.
TEST_F(EventExportTest, AClickInTheMainLayerChangesActorsOfTheCommonLayers) {
    const std::string design = folder.file("common.kvd");
    saveDesign(design, [](Production &production) {
        Scene *scene = production.sceneAt(0);
        scene->setDuration(200);
        // Both common layers are switched on, so the scene shows the foreground and background
        // actors that the click targets.
        scene->setUsesCommonForeground(true);
        scene->setUsesCommonBackground(true);
        RectangleActor *button = addRectangle(scene->getMainLayer(), 10);
        RectangleActor *front = addRectangle(production.getForegroundLayer(), 100);
        RectangleActor *back = addRectangle(production.getBackgroundLayer(), 200);
        turnRedOn(button, TriggerEvent::MouseClicked, front, 120);
        // The move goes to pixel (200, 150) with a 40 by 30 size, over 0 to 160 ms.
        auto *move = new WaypointScript(200, 150, 40, 30);
        move->setTarget(back);
        move->setStartTime(0);
        move->setEndTime(160);
        ASSERT_TRUE(button->addScript(TriggerEvent::MouseClicked, move));
    });
    const std::string file = folder.file("common.swf");
    // Unlike the other exports, the whole result must be 0.
    ASSERT_EQ(exportDesignToSwf(design, file), 0u);
    movie = swfread::readMovie(readFile(file));
    Production *production = manager.getProduction();
    Actor *button = actor(0);
    const std::string click = label(0, button);
    // The button's context is its scene, though both targets belong to the production's common
    // layers.
    EXPECT_EQ(manager.getExporterMap().find(button)->getContext(), production->sceneAt(0));

    // The common layers stand on the main timeline as "l3" (front) and "l1" (back).
    auto commonLayer = [this](const char *name) -> const swfread::Tag * {
        // The common layers are searched among the movie's top-level placements, not inside a
        // scene sprite.
        for (const Placed &p : placed(movie.tags))
            if (p.place.name == std::string(name))
                return p.definition;
        return nullptr;
    };
    const struct {
        const char *layer;
        bool moves; // else turns red
    } rows[] = {{"l3", false}, {"l1", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.layer);
        const swfread::Tag *layer = commonLayer(row.layer);
        ASSERT_TRUE(layer);
        // Each common layer holds a single actor, so its wrapper is p1 in that layer's sprite.
        const swfread::Tag *wrapper = childNamed(layer, "p1");
        ASSERT_TRUE(wrapper) << "the target is wrapped in its own layer";
        const auto labels = frameLabels(wrapper->spriteTags);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].second, click);
        std::vector<const swfread::Tag *> changes = tagsAfterLabel(wrapper, click, kPlaceObject2);
        // 120 or 160 ms at 40 ms a frame: a change in every frame after the first.
        EXPECT_GE(changes.size(), 3u) << "the target changes while its stretch plays";
        ASSERT_FALSE(changes.empty());
        const swfread::PlaceObject2 last = swfread::decodePlaceObject2(*changes.back());
        if (row.moves) {
            ASSERT_TRUE(last.matrix);
            // Translation is the waypoint plus half the size, in twips: (200 + 20) * 20 = 4400 and
            // (150 + 15) * 20 = 3300.
            EXPECT_EQ(last.matrix->translateX, (200 + 20) * 20) << "at the waypoint";
            EXPECT_EQ(last.matrix->translateY, (150 + 15) * 20);
        } else {
            ASSERT_TRUE(last.colorTransform);
            EXPECT_EQ(last.colorTransform->multiply[0], 256) << "red at the end";
            EXPECT_EQ(last.colorTransform->multiply[2], 0);
        }
    }
    // The button jumps both wrappers, by their paths from the main timeline.
    const swfread::Tag *buttonWrapper = childNamed(layerSprite(), "p1");
    ASSERT_TRUE(buttonWrapper);
    std::vector<Placed> inside = placed(buttonWrapper->spriteTags);
    ASSERT_EQ(inside.size(), 2u);
    const swfread::Button2 condition = swfread::decodeButton2(*inside[1].definition);
    ASSERT_EQ(condition.conditions.size(), 1u);
    EXPECT_EQ(describe(condition.conditions[0].actions),
              (std::vector<std::string>{"push:/l3/p1:" + click, "goto:play", "push:/l1/p1:" + click,
                                        "goto:play"}));
}

// A layer inside a group plays with the scene: elements walked after it (and inside it) keep the
// scene as the context of their event timelines.
TEST_F(EventExportTest, ALayerInsideAGroupLeavesTheSceneTheContext) {
    exportDesign([](Layer *layer) {
        auto *group = new ActorGroup();
        auto *inner = new Layer();
        inner->appendChild(new RectangleActor(platform::rgb(9, 9, 9), 0, 0, 20, 20));
        group->appendChild(inner);
        group->appendChild(new RectangleActor(platform::rgb(9, 9, 9), 30, 0, 20, 20));
        layer->appendChild(group);
        RectangleActor *after = addRectangle(layer, 100);
        turnRedOn(after, TriggerEvent::MouseClicked, after, 80);
        // The inner rectangle's click also targets the rectangle after the group, so event
        // timelines exist for elements both inside and after the nested layer.
        turnRedOn(inner->getChildren()[0], TriggerEvent::MouseClicked, after, 80);
    });
    Scene *scene = manager.getProduction()->sceneAt(0);
    auto *group = dynamic_cast<ActorGroup *>(actor(0));
    ASSERT_TRUE(group);
    auto *inner = dynamic_cast<Layer *>(group->getChildren().at(0));
    ASSERT_TRUE(inner);
    // The inner layer itself, its child, the group's second child and the rectangle after the
    // group are all checked.
    for (Actor *element : {static_cast<Actor *>(inner), inner->getChildren().at(0),
                           group->getChildren().at(1), actor(1)}) {
        SCOPED_TRACE(element->getDescription());
        EXPECT_EQ(manager.getExporterMap().find(element)->getContext(), scene);
    }
}

TEST(EventTimelineTest, ATargetWithoutExporterIsSkippedWithOneWarningPerExport) {
    // runtest::Design gives a production with a layer, with no file and no driver.
    runtest::Design design;
    RectangleActor *r = addRectangle(design.layer, 10);
    // Targeted, but in no container: nothing exports it.
    auto *stray = new RectangleActor(platform::rgb(1, 2, 3), 0, 0, 5, 5);
    turnRedOn(r, TriggerEvent::MouseClicked, stray, 40);
    // Two events target the same stray actor; the warning must not repeat per event.
    turnRedOn(r, TriggerEvent::MouseDown, stray, 40);
    runtest::RecordingHost host;
    EventCollector collector(host.map, design.production);
    // The collector walks the production before the session builds exporters; the records it fills
    // are what the session and recordEventTimelines read.
    design.production->accept(collector);
    ASSERT_EQ(host.map.find(r)->eventCount(), 2);
    SwfExportSession session(design.production, host);
    session.buildExporters();
    SceneExporter &scene = *session.getSceneExporters().at(0);
    // The scene is sampled and finished before the event timelines are recorded, as in the
    // long-scene test below.
    runtest::sample(scene, 0, 2);
    scene.finishScene();
    ActorExportRecord *record = host.map.find(r);
    // 40 is the frame length in ms, matching the 40 ms frames of the tests above.
    record->getExporter()->recordEventTimelines(*record, 40);
    ASSERT_EQ(host.warnings.size(), 1u) << "one warning for the target, not one per event";
    EXPECT_NE(host.warnings[0].find("is the target of a mouse action"), std::string::npos);
    // The stray was never appended to a layer, so the test destroys it itself.
    stray->destroy();
}

// The wrapper already holds the scene's frames when a click's stretch is appended: the stretch
// stops where the closed sprite would no longer fit a frame count of the movie.
TEST(EventTimelineTest, AStretchAfterALongSceneIsCutSoThatTheClosedWrapperFitsTheMovie) {
    constexpr int kSceneFrames = 64000;
    // 80,000 ms at 40 ms a frame is about 2,000 frames, which on top of 64,000 scene frames would
    // pass a 16-bit frame count.
    constexpr int32_t kStretchMs = 80000; // 2,001 frames of 40 ms
    runtest::Design design;
    RectangleActor *r = addRectangle(design.layer, 10);
    RectangleActor *t = addRectangle(design.layer, 100);
    turnRedOn(r, TriggerEvent::MouseClicked, t, kStretchMs);
    runtest::RecordingHost host;
    EventCollector collector(host.map, design.production);
    design.production->accept(collector);
    SwfExportSession session(design.production, host);
    session.buildExporters();
    SceneExporter &scene = *session.getSceneExporters().at(0);
    // T moves in every frame, so that no frame of the scene is left out of its wrapper.
    runtest::sample(scene, 0, kSceneFrames,
                    [t](int frame) { t->setCurrentPosition(static_cast<float>(frame % 50), 10); });
    scene.finishScene();
    // The wrapper is the parent container of T's exporter; its sprite already holds more than the
    // scene's frames after finishScene.
    ContainerExporter *wrapper = host.map.find(t)->getExporter()->getParent();
    ASSERT_TRUE(wrapper && wrapper->sprite());
    ASSERT_GT(wrapper->sprite()->frameCount(), kSceneFrames);

    ActorExportRecord *record = host.map.find(r);
    record->getExporter()->recordEventTimelines(*record, 40);
    EXPECT_LE(wrapper->sprite()->frameCount(), SwfSprite::kMaxFrames);
    // The cut keeps over 1,000 frames of the stretch, so the stretch is shortened and not dropped.
    EXPECT_GT(wrapper->sprite()->frameCount(), kSceneFrames + 1000) << "the stretch's start stays";
    ASSERT_EQ(host.warnings.size(), 1u);
    EXPECT_NE(host.warnings[0].find("was cut short"), std::string::npos) << host.warnings[0];
}

TEST(EventCollectorTest, EventNumbersOutsideTheEightSlotsAreIgnored) {
    // A record with no actor and no exporter is enough here: only the event slots are tested.
    ActorExportRecord record(nullptr, nullptr);
    RectangleActor target(0, 0, 0, 10, 10);
    ColorScript script;
    script.setTarget(&target);
    // Negative numbers and numbers from 8 up fall outside slots 0 to 7 and add nothing.
    for (int event : {-1, 8, 9, 127})
        record.addTarget(event, &script);
    EXPECT_EQ(record.eventCount(), 0);
    record.addTarget(7, &script);
    EXPECT_EQ(record.eventCount(), 1);
    // Reading an out-of-range slot gives nullptr instead of indexing past the slots.
    EXPECT_EQ(record.eventTargets(9), nullptr);
}

} // namespace
