// Effects on the stage: the arrival and departure pop-ups, the commands that wrap an actor in an
// effect actor and unwrap it again, and the effect actor's icon (painting while playing, moving
// and resizing).

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/banners/BannerActor.h"
#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/NoEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "menu/HvMenu.h"
#include "menu/PlatformMenu.h"
#include "model/IObserver.h"
#include "model/UpdateData.h"
#include "platform/Color.h"
#include "platform/KeyEvent.h"
#include "platform/MessageService.h"
#include "stage/ActorIcon.h"
#include "stage/EffectActorIcon.h"
#include "stage/EffectCommands.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StartPointIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::Point;

namespace {

// Each colour is compared against single painted pixels, so a pixel only matches when the painting
// lays exactly this value down; kWhite is the empty background around actors.
constexpr uint32_t kRed = platform::rgb(255, 0, 0);
constexpr uint32_t kBlue = platform::rgb(0, 0, 255);
constexpr uint32_t kWhite = platform::rgb(255, 255, 255);

// Message boxes of the model recorded and answered from a script for one test.
class ScriptedMessages {
public:
    // Installs the recording service for this object's lifetime, so every message box the model
    // shows is recorded and answered from the script instead of reaching a window.
    ScriptedMessages() { platform::setMessageService(&service); }
    // Clears the service again rather than restoring an earlier one, so two of these alive at once
    // would leave none installed once the inner one ends.
    ~ScriptedMessages() { platform::setMessageService(nullptr); }
    // Tests read shown() for what was asked and call scriptAnswer() before the command that asks.
    platform::RecordingMessageService service;
};

// Whether a subject has gone away (kind 1).
class GoneWatcher : public IObserver {
public:
    // Attaches at once, so only updates sent after construction are seen.
    explicit GoneWatcher(Subject *subject) : subject(subject) { subject->attach(this); }
    // The subject is cleared once it has gone away, so the destructor only detaches from a subject
    // that is still alive.
    ~GoneWatcher() override {
        if (subject)
            subject->detach(this);
    }
    // Reacts only to the going-away kind; every other update is ignored and leaves gone false.
    void update(UpdateData *data) override {
        if (data->getKind() != UpdateData::kGoingAway)
            return;
        // Detaches here and nulls the pointer so the later destructor does not touch a subject
        // that is being destroyed.
        subject->detach(this);
        subject = nullptr;
        gone = true;
    }
    Subject *getSubject() const override { return subject; }
    bool gone = false;

private:
    Subject *subject;
};

// Only the main layer's direct children: actors nested inside an effect actor or group are not
// listed.
const std::vector<Actor *> &layerChildren(StageFixture &stage) {
    return stage.scene->getMainLayer()->getChildren();
}

// Scans the top level of the main layer and returns the effect actor found there, or null when
// there is none; a second one records a non-fatal failure and the later one is returned.
EffectActor *onlyEffectActor(StageFixture &stage) {
    EffectActor *found = nullptr;
    for (Actor *actor : layerChildren(stage)) {
        if (auto *effectActor = dynamic_cast<EffectActor *>(actor)) {
            EXPECT_EQ(found, nullptr) << "a second effect actor";
            found = effectActor;
        }
    }
    return found;
}

// Null gives false, so an unset phase does not count as the no-effect choice.
bool isNoEffect(Effect *effect) { return effect && dynamic_cast<NoEffect *>(effect); }

// Null or any other effect type gives false.
template <class T> bool is(Effect *effect) { return dynamic_cast<T *>(effect) != nullptr; }

// Only text and id are kept, so the menu comparisons below ignore kind and flags such as dimming.
struct Entry {
    std::string text;
    int32_t id;
};

// Copies each entry of the given menu level in order; submenus are not descended into.
std::vector<Entry> entriesOf(const PlatformMenu &menu) {
    std::vector<Entry> found;
    for (const PlatformMenu::Entry &entry : menu.entries())
        found.push_back({entry.text, entry.id});
    return found;
}

// Any generated actor of the phase moves along a path.
bool phaseHasPath(EffectActor *effectActor, int phase) {
    // Looks only at the actors the phase generated, not at the effect actor or its target.
    for (Actor *actor : effectActor->getPhaseScript(phase)->getGeneratedActors()) {
        if (actor->findPathScript(TriggerEvent::StartOfScene))
            return true;
    }
    return false;
}

} // namespace

// Every phase and effect row starts from a fresh stage, so no effect actor or undo state carries
// between rows.
TEST(EffectActorIconTest, EachEffectCommandSetsItsEffectOnOneEffectActor) {
    using namespace effectcommand;
    struct Row {
        int32_t offset;
        std::function<bool(Effect *)> expected;
        const char *name;
    };
    // The second command below indexes rows by an effect offset, so the order of this table must
    // follow the offsets.
    const Row rows[] = {
        {kSlide, is<SlideEffect>, "slide"},
        {kFadeRotateScale, is<RotateScaleEffect>, "fade/rotate/scale"},
        {kWave, is<WaveEffect>, "wave"},
        {kFly, is<FlyEffect>, "fly"},
        {kCompress, is<CompressEffect>, "compress"},
        {kImplode, is<ExImplodeEffect>, "implode"},
        {kTypewriter, is<TypewriterEffect>, "typewriter"},
        {kNoEffect, isNoEffect, "no effect"},
    };
    // Phases 0 and 2 are arrival and departure; phase 1 is left to the effect actor as the view
    // between them.
    for (int phase : {0, 2}) {
        // Picks the id range of the phase, so each command id is the phase's first id plus the
        // row's offset.
        const int32_t first = phase == 0 ? kArrivalFirst : kDepartureFirst;
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + (phase == 0 ? " arrival" : " departure"));
            StageFixture stage;
            TextActor *text = stage.addText("Hi", kBlue, 40, 30, 60, 20);
            stage.rebuild();
            // -1 is the value these commands return when they have wrapped or changed an effect
            // actor; refused and unmatched commands return 0.
            ASSERT_EQ(executeEffectCommand(stage.core, first + row.offset, text, phase), -1);
            EffectActor *effectActor = onlyEffectActor(stage);
            ASSERT_NE(effectActor, nullptr);
            // One child remains because the text has moved inside the new effect actor rather than
            // being copied beside it.
            EXPECT_EQ(layerChildren(stage).size(), 1u) << "the text now lies inside it";
            EXPECT_EQ(effectActor->getTarget(), text);
            // The effect actor takes over the text's place and size, 40,30 and 60 x 20, while the
            // text sits at 0,0 inside it.
            expectPosition(effectActor, 40, 30);
            expectSize(effectActor, 60, 20);
            expectPosition(text, 0, 0);
            EXPECT_TRUE(row.expected(effectActor->getEffect(phase)));
            // Only the commanded phase gets an effect: for phase 0, 2 - phase is 2, for phase 2 it
            // is 0, and phase 1 is always checked.
            EXPECT_TRUE(isNoEffect(effectActor->getEffect(1)));
            EXPECT_TRUE(isNoEffect(effectActor->getEffect(2 - phase)));
            EXPECT_EQ(stage.scene->isEmpty(), false);

            // A second command on the wrapped actor changes the same effect actor.
            const int32_t other = (row.offset + 1) % kNoEffect;
            // The command now goes to the effect actor itself; for example with offset 0 the
            // second command uses offset 1, and the modulo keeps the last real effect from
            // reaching the no-effect offset.
            ASSERT_EQ(executeEffectCommand(stage.core, first + other, effectActor, phase), -1);
            EXPECT_EQ(onlyEffectActor(stage), effectActor);
            EXPECT_EQ(layerChildren(stage).size(), 1u);
            EXPECT_TRUE(rows[other].expected(effectActor->getEffect(phase)));
        }
    }
}

// Each row is a command that must leave a plain actor alone: an id of the other phase, the view
// phase, properties or remove on an unwrapped actor, or an id just outside either range.
TEST(EffectActorIconTest, ACommandOfAnotherPhaseOrPropertiesChangesNothing) {
    using namespace effectcommand;
    struct Row {
        int32_t id;
        int phase;
    };
    const Row rows[] = {
        {kDepartureFirst + kSlide, 0},
        {kArrivalFirst + kSlide, 2},
        {kArrivalFirst + kFly, 1},
        {kArrivalFirst + kProperties, 0},
        {kDepartureFirst + kProperties, 2},
        {kArrivalFirst + kRemove, 0},
        {kArrivalFirst - 1, 0},
        {kDepartureFirst + kCount, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("id " + std::to_string(row.id) + " phase " + std::to_string(row.phase));
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(kRed, 10, 10, 20, 20);
        stage.rebuild();
        // 0 marks the command as not carried out; the layer still holds only the original
        // rectangle in its place.
        EXPECT_EQ(executeEffectCommand(stage.core, row.id, box, row.phase), 0);
        ASSERT_EQ(layerChildren(stage).size(), 1u);
        EXPECT_EQ(layerChildren(stage)[0], box);
    }
}

// An image is among the kinds that are refused, and the refusal is reported through a message box
// captioned "Effects".
TEST(EffectActorIconTest, AnActorWhoseCopiesCannotBeMadeIsRefusedWithAMessage) {
    ScriptedMessages messages;
    StageFixture stage;
    auto *image = new ImageActor("images/a.gif", false, 10, 10, 20, 20);
    stage.scene->addActor(image, nullptr);
    stage.rebuild();
    // The arrival's first id, which would wrap a rectangle, leaves the image unwrapped and on the
    // layer.
    EXPECT_EQ(executeEffectCommand(stage.core, effectcommand::kArrivalFirst, image, 0), 0);
    ASSERT_EQ(layerChildren(stage).size(), 1u);
    EXPECT_EQ(layerChildren(stage)[0], image);
    // Exactly one message box is shown for the refusal.
    ASSERT_EQ(messages.service.shown().size(), 1u);
    EXPECT_EQ(messages.service.shown()[0].caption, "Effects");
}

// The actor menu offers the effect pop-ups exactly where the effect command then wraps the
// actor: no entry on the menu leads to a refusal, and no kind that effects take goes without.
TEST(EffectActorIconTest, TheActorMenuOffersEffectsExactlyWhereTheWrapTakesTheActor) {
    // offered says whether both effect pop-ups appear on the actor's menu and, equally, whether
    // the wrap takes the actor.
    struct Row {
        const char *name;
        std::function<Actor *()> make;
        bool offered;
    };
    const Row rows[] = {
        {"rectangle", [] { return new RectangleActor(kRed, 10, 10, 20, 20); }, true},
        {"ellipse", [] { return new EllipseActor(kRed, 10, 10, 20, 20); }, true},
        {"polygon", [] { return new PolygonActor(kRed, 10, 10, 20, 20, false); }, true},
        {"text", [] { return new TextActor("Home", kBlue, 10, 10, 40, 16); }, true},
        {"group",
         [] {
             auto *group = new ActorGroup();
             group->appendChild(new RectangleActor(kRed, 0, 0, 10, 10));
             return group;
         },
         true},
        {"multi-line text", [] { return new MultiLineTextActor(kBlue, 10, 10, 60, 40); }, false},
        {"image", [] { return new ImageActor("images/a.gif", false, 10, 10, 20, 20); }, false},
        {"image cycler",
         [] { return new MediaActor("images/a", "gif", 5, 100, false, 10, 10, 20, 20, false); },
         false},
        {"audio clip",
         [] { return new MediaActor("chime.wav", "", 0, 0, false, 10, 10, 20, 20, true); }, false},
        {"menu", [] { return new MenuActor(false); }, false},
        {"button", [] { return new MenuActor(true); }, false},
        {"text effect", [] { return new BannerActor("Hello"); }, false},
    };
    // Each kind gets its own message recorder and stage, so a refusal message from one row cannot
    // show up in another.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedMessages messages;
        StageFixture stage;
        Actor *actor = row.make();
        stage.scene->addActor(actor, nullptr);
        // Resets the actor's play state before its icon is built, as the stage would for an actor
        // it already held.
        actor->resetPlayState();
        stage.rebuild();
        ActorIcon *icon = findActorIconGroup(actor);
        ASSERT_NE(icon, nullptr);
        PlatformMenu menu;
        icon->addMenuItems(menu);
        // The presence of the first id of each phase tells whether that phase's pop-up was added.
        const bool arrival = menu.find(effectcommand::kArrivalFirst) != nullptr;
        const bool departure = menu.find(effectcommand::kDepartureFirst) != nullptr;
        EXPECT_EQ(arrival, row.offered);
        EXPECT_EQ(departure, row.offered);
        // offersEffects() must answer like the menu does, since both decide where the effect
        // commands are offered.
        EXPECT_EQ(offersEffects(actor), row.offered);
        // The wrap itself agrees with the menu.
        const bool wrapped =
            executeEffectCommand(stage.core, effectcommand::kArrivalFirst, actor, 0) == -1;
        EXPECT_EQ(wrapped, arrival);
        // A message is shown exactly when the wrap is refused.
        EXPECT_EQ(messages.service.shown().empty(), wrapped);
        if (wrapped) {
            // An effect actor's menu keeps offering its effects.
            EffectActor *effectActor = onlyEffectActor(stage);
            ASSERT_NE(effectActor, nullptr);
            // Rebuilding makes the stage show an icon for the new effect actor before it is looked
            // up.
            stage.rebuild();
            ActorIcon *wrapper = findActorIconGroup(effectActor);
            ASSERT_NE(wrapper, nullptr);
            PlatformMenu wrapperMenu;
            wrapper->addMenuItems(wrapperMenu);
            // With an arrival set, the arrival pop-up offers Remove, while the still empty
            // departure keeps offering its first effect.
            EXPECT_NE(wrapperMenu.find(effectcommand::kArrivalFirst + effectcommand::kRemove),
                      nullptr);
            EXPECT_NE(wrapperMenu.find(effectcommand::kDepartureFirst), nullptr);
        }
    }
}

// The two blue rectangles stand before and after the text so that the effect actor's place in the
// stacking order can be checked.
TEST(EffectActorIconTest, TheStageIconsPassEffectCommandsOnAndShowTheEffectActor) {
    StageFixture stage;
    stage.addRectangle(kBlue, 0, 0, 10, 10);
    TextActor *text = stage.addText("Hi", kBlue, 40, 30, 60, 20);
    stage.addRectangle(kBlue, 150, 0, 10, 10);
    stage.rebuild();
    ActorIcon *textIcon = findActorIconGroup(text);
    ASSERT_NE(textIcon, nullptr);
    // "Fade in/Rotate/Scale..." on the text's own icon.
    EXPECT_EQ(textIcon->doCommand(stage.core, 23032), Icon::kCommandIconGone);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // Index 1, between the two rectangles: the effect actor takes the text's place in the order.
    EXPECT_EQ(layerChildren(stage)[1], effectActor) << "in the text's place";
    EXPECT_TRUE(is<RotateScaleEffect>(effectActor->getEffect(0)));

    auto *icon = dynamic_cast<EffectActorIcon *>(findActorIconGroup(effectActor));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(findActorIconGroup(text), nullptr);
    EXPECT_EQ(findActorIconGroup(text)->getParent(), icon) << "the text is shown as its member";
    // The flag word must equal this exact value; any other change to the effect actor icon's flags
    // fails here.
    EXPECT_EQ(icon->getFlags(), 0x0F69u) << "resizable";
    // Both the stage selection and the manager's current element move to the effect actor.
    EXPECT_EQ(stage.core->getFirstSelected(), icon);
    EXPECT_EQ(stage.manager.getCurrentElement(), effectActor);
    // Members only: the target's icon, inactive; no start point of its own.
    ASSERT_EQ(icon->childCount(), 1u);
    Icon *member = (*icon->getChildIcons())[0];
    EXPECT_EQ(member->getSubject(), text);
    EXPECT_FALSE(member->isActive());
    // The generated icon has one child for each actor in the generated container, and there must
    // be at least one.
    ASSERT_NE(icon->getGeneratedIcon(), nullptr);
    EXPECT_GT(effectActor->getGeneratedContainer()->getChildCount(), 0u);
    EXPECT_EQ(icon->getGeneratedIcon()->childCount(),
              effectActor->getGeneratedContainer()->getChildCount());

    // A departure id reaches the departure phase through the effect actor's icon; the
    // generated actors' icons follow the regeneration.
    EXPECT_EQ(icon->doCommand(stage.core, 23045), Icon::kCommandIconGone);
    EXPECT_TRUE(is<CompressEffect>(effectActor->getEffect(2)));
    EXPECT_EQ(icon->getGeneratedIcon()->childCount(),
              effectActor->getGeneratedContainer()->getChildCount());
    // Commands that are not effects keep their own meaning.
    stage.prompts.strings.push_back("Greeting");
    // Done, not gone: renaming keeps the same icon on the stage.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kNameId), Icon::kCommandDone);
    EXPECT_EQ(effectActor->getName(), "Greeting");
}

// One actor stays plain, the other gets only a departure effect, so the menu of an empty and of a
// set phase can be compared.
TEST(EffectActorIconTest, EffectMenusOfferWhatThePhaseCanTake) {
    StageFixture stage;
    RectangleActor *plain = stage.addRectangle(kRed, 10, 10, 20, 20);
    RectangleActor *wrapped = stage.addRectangle(kRed, 50, 10, 20, 20);
    stage.rebuild();
    // Wraps the second rectangle with a departure only, in phase 2.
    ASSERT_EQ(executeEffectCommand(stage.core, 23042, wrapped, 2), -1);
    EffectActor *departureOnly = onlyEffectActor(stage);
    ASSERT_NE(departureOnly, nullptr);

    // The arrival offers seven effects, whose ids run from 23031 to 23037 in this order.
    const std::vector<Entry> arrivalOffer = {
        {"Slide in/Scale...", 23031}, {"Fade in/Rotate/Scale...", 23032},
        {"Waving...", 23033},         {"Flying...", 23034},
        {"Compress...", 23035},       {"Implode...", 23036},
        {"Typewriter...", 23037}};
    // The departure offers five, with no 23044 or 23047 entries, so Flying and Typewriter are not
    // available on departure.
    const std::vector<Entry> departureOffer = {{"Slide out/Scale...", 23041},
                                               {"Fade out/Rotate/Scale...", 23042},
                                               {"Waving...", 23043},
                                               {"Compress...", 23045},
                                               {"Implode...", 23046}};
    struct Row {
        const char *name;
        DesignElement *element;
        int phase;
        std::string caption;
        std::vector<Entry> entries;
    };
    // A plain actor, a null element and an effect actor's empty phase all get the full offer; only
    // a phase that already has an effect gets Properties and Remove.
    const Row rows[] = {
        {"plain arrival", plain, 0, "Arrival Effect", arrivalOffer},
        {"plain departure", plain, 2, "Departure Effect", departureOffer},
        {"no element", nullptr, 0, "Arrival Effect", arrivalOffer},
        {"effect actor, empty arrival", departureOnly, 0, "Arrival Effect", arrivalOffer},
        {"effect actor, departure set",
         departureOnly,
         2,
         "Departure Effect",
         {{"Properties...", 23049}, {"Remove", 23050}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PlatformMenu menu;
        // kept is declared next to menu so that both last through the checks on the submenu
        // reached from menu.
        std::vector<std::unique_ptr<PlatformMenu>> kept;
        // Returns 1 in every row and adds exactly one entry, a submenu captioned with the phase's
        // name.
        EXPECT_EQ(buildEffectMenu(menu, row.element, row.phase, kept), 1);
        ASSERT_EQ(menu.entries().size(), 1u);
        const PlatformMenu::Entry &popup = menu.entries()[0];
        EXPECT_EQ(popup.kind, PlatformMenu::Kind::SubMenu);
        EXPECT_EQ(popup.text, row.caption);
        ASSERT_NE(popup.subMenu, nullptr);
        const std::vector<Entry> entries = entriesOf(*popup.subMenu);
        ASSERT_EQ(entries.size(), row.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].text, row.entries[i].text) << i;
            EXPECT_EQ(entries[i].id, row.entries[i].id) << i;
        }
    }
    // The arrival of an effect actor that has one.
    ASSERT_EQ(executeEffectCommand(stage.core, 23036, departureOnly, 0), -1);
    PlatformMenu menu;
    std::vector<std::unique_ptr<PlatformMenu>> kept;
    // The arrival pop-up now offers the arrival's own Properties and Remove ids, 23039 and 23040.
    buildEffectMenu(menu, departureOnly, 0, kept);
    ASSERT_EQ(menu.entries().size(), 1u);
    ASSERT_NE(menu.entries()[0].subMenu, nullptr);
    ASSERT_NE(menu.entries()[0].subMenu->find(23039), nullptr);
    ASSERT_NE(menu.entries()[0].subMenu->find(23040), nullptr);
    // "Properties..." does nothing, so it is shown dimmed; "Remove" is offered.
    EXPECT_EQ(menu.entries()[0].subMenu->find(23039)->flags, PlatformMenu::kGrayed);
    EXPECT_EQ(menu.entries()[0].subMenu->find(23040)->flags, 0u);
    // The view phase has no menu.
    PlatformMenu view;
    // Phase 1 still returns 1 but adds nothing to the menu.
    EXPECT_EQ(buildEffectMenu(view, departureOnly, 1, kept), 1);
    EXPECT_TRUE(view.empty());
}

// back and front stand before and after the box, so the unwrapped box must come back to index 1.
TEST(EffectActorIconTest, RemovingTheOnlyEffectPutsTheActorBackInTheEffectActorsPlace) {
    StageFixture stage;
    RectangleActor *back = stage.addRectangle(kBlue, 0, 0, 10, 10);
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 20, 20);
    RectangleActor *front = stage.addRectangle(kBlue, 150, 0, 10, 10);
    stage.rebuild();
    ASSERT_EQ(executeEffectCommand(stage.core, 23031, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // Moving the effect actor quietly, without the box, shows that the unwrapped box takes the
    // effect actor's position, not its own old one.
    effectActor->setPosition(70, 50, Actor::kSetQuietly);
    // Watches whether the effect actor is destroyed when its last effect is removed.
    GoneWatcher watcher(effectActor);

    ActorIcon *icon = findActorIconGroup(effectActor);
    ASSERT_NE(icon, nullptr);
    // Remove on the only effect, through the effect actor's icon, ends the effect actor, so the
    // icon reports itself gone.
    EXPECT_EQ(icon->doCommand(stage.core, 23040), Icon::kCommandIconGone);
    EXPECT_TRUE(watcher.gone) << "the effect actor has ended";
    ASSERT_EQ(layerChildren(stage).size(), 3u);
    EXPECT_EQ(layerChildren(stage)[0], back);
    EXPECT_EQ(layerChildren(stage)[1], box);
    EXPECT_EQ(layerChildren(stage)[2], front);
    // The box lands at 70,50, where the effect actor stood, keeping its own 20 x 20 size.
    expectPosition(box, 70, 50);
    expectSize(box, 20, 20);
    EXPECT_EQ(box->getContainer(), stage.scene->getMainLayer());
    // Either no start-of-scene trigger is left, or one with no script, so no effect phase keeps
    // running on the box.
    ScriptTrigger *trigger = box->findTrigger(TriggerEvent::StartOfScene);
    EXPECT_TRUE(trigger == nullptr || box->firstScript(TriggerEvent::StartOfScene) == nullptr)
        << "no effect phase is left behind";
    ActorIcon *boxIcon = findActorIconGroup(box);
    ASSERT_NE(boxIcon, nullptr);
    // The box is shown by an ordinary actor icon again, not an effect actor's.
    EXPECT_EQ(dynamic_cast<EffectActorIcon *>(boxIcon), nullptr);

    platform::Canvas canvas = stage.paint();
    // 80,60 lies inside 70..90 by 50..70, the box's new area, and outside its old 40..60 by
    // 30..50.
    EXPECT_EQ(stage.pixel(canvas, 80, 60), kRed) << "drawn where the effect actor stood";
}

// Arrival slide and departure slide out are both set, so removing one must keep the effect actor
// and regenerate only the other phase.
TEST(EffectActorIconTest, RemovingOneOfTwoEffectsKeepsTheEffectActorAndRegenerates) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 20, 20);
    stage.rebuild();
    ASSERT_EQ(executeEffectCommand(stage.core, 23031, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    ASSERT_EQ(executeEffectCommand(stage.core, 23041, effectActor, 2), -1);
    // Checks beforehand that the departure moves its copy, so the check after the removal cannot
    // pass trivially.
    ASSERT_TRUE(phaseHasPath(effectActor, 2)) << "a slide out moves its copy";

    // Removing one of two effects returns 0 and keeps the same effect actor and target.
    EXPECT_EQ(executeEffectCommand(stage.core, 23050, effectActor, 2), 0);
    EXPECT_EQ(onlyEffectActor(stage), effectActor);
    EXPECT_EQ(effectActor->getTarget(), box);
    EXPECT_TRUE(is<SlideEffect>(effectActor->getEffect(0)));
    EXPECT_TRUE(isNoEffect(effectActor->getEffect(2)));
    // Phase 2 no longer generates a moving copy, while the arrival's copies still move.
    EXPECT_FALSE(phaseHasPath(effectActor, 2)) << "the slide out no longer plays";
    EXPECT_TRUE(phaseHasPath(effectActor, 0));
}

// A click action on another actor points at the effect actor, so ending the effect actor means
// asking whether that action may let go of it.
TEST(EffectActorIconTest, DecliningToDetachTheActionsThatUseItKeepsTheLastEffect) {
    ScriptedMessages messages;
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 20, 20);
    RectangleActor *button = stage.addRectangle(kBlue, 120, 30, 20, 20);
    stage.rebuild();
    ASSERT_EQ(executeEffectCommand(stage.core, 23033, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // The action on the button targets the effect actor, not the box inside it.
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setTarget(effectActor);
    ASSERT_TRUE(button->addScript(TriggerEvent::MouseClicked, fade));
    // Drops the messages recorded so far, so that the count below only covers the removal.
    messages.service.clear();

    // Cancel declines the question: the removal returns 0 and leaves everything as it was.
    messages.service.scriptAnswer(platform::MessageResult::Cancel);
    EXPECT_EQ(executeEffectCommand(stage.core, 23040, effectActor, 0), 0);
    // Only one question is asked, captioned like deleting an actor.
    ASSERT_EQ(messages.service.shown().size(), 1u) << "asked once";
    EXPECT_EQ(messages.service.shown()[0].caption, "Delete Actor");
    EXPECT_EQ(onlyEffectActor(stage), effectActor);
    EXPECT_EQ(effectActor->getTarget(), box);
    EXPECT_TRUE(is<WaveEffect>(effectActor->getEffect(0))) << "nothing changed";
    EXPECT_EQ(fade->getTarget(), effectActor);
    EXPECT_NE(findActorIconGroup(effectActor), nullptr);

    // Ok lets the removal go ahead: -1 is returned, the effect actor ends, the box returns to the
    // layer and the action's target becomes null.
    messages.service.scriptAnswer(platform::MessageResult::Ok);
    EXPECT_EQ(executeEffectCommand(stage.core, 23040, effectActor, 0), -1);
    EXPECT_EQ(onlyEffectActor(stage), nullptr);
    EXPECT_EQ(box->getContainer(), stage.scene->getMainLayer());
    EXPECT_EQ(fade->getTarget(), nullptr) << "the action let go of the ended effect actor";
}

// The box covers 60..100 by 40..70, so 80,55 is inside it and 58,38 and 102,72 lie just outside
// its corners.
TEST(EffectActorIconTest, WhilePlayingTheGeneratedActorsShowInsteadOfTheTarget) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 60, 40, 40, 30);
    stage.rebuild();
    // Fading in: at the start of the scene the copy is still transparent.
    ASSERT_EQ(executeEffectCommand(stage.core, 23032, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // The view phase's script gives the time window between arrival and departure.
    EffectScript *view = effectActor->getPhaseScript(1);
    ASSERT_NE(view, nullptr);
    // Integer middle of the view window, a time where no arrival or departure plays.
    const int32_t viewMiddle = (view->getStartTime() + view->getEndTime()) / 2;
    // Refreshing the scene and rebuilding puts the stage back at the scene's start before any time
    // is set.
    stage.manager.refreshScene();
    stage.rebuild();

    // Stopped, the target stands in place at every time; playing, a compound effect makes
    // nothing of a rectangle, so no actor plays in the arrival phase.
    stage.manager.setCurrentTime(0);
    EXPECT_EQ(stage.pixel(stage.paint(), 80, 55), kRed) << "stopped: the target in place";
    // Playing, the same time shows the arrival copy, which at the start of the scene has not faded
    // in yet.
    stage.manager.setPlaying(true);
    stage.manager.setCurrentTime(0);
    EXPECT_EQ(stage.pixel(stage.paint(), 80, 55), kWhite) << "playing: the unfaded copy";
    // Mid-view the copy stands exactly on the target's area: inside corners red, points just
    // outside white.
    stage.manager.setCurrentTime(viewMiddle);
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 80, 55), kRed) << "the view phase's copy stands in place";
    EXPECT_EQ(stage.pixel(canvas, 61, 41), kRed);
    EXPECT_EQ(stage.pixel(canvas, 58, 38), kWhite);
    EXPECT_EQ(stage.pixel(canvas, 102, 72), kWhite);
    // After stopping and refreshing, both times show the target in place again.
    stage.manager.setPlaying(false);
    stage.manager.refreshScene();
    stage.manager.setCurrentTime(0);
    EXPECT_EQ(stage.pixel(stage.paint(), 80, 55), kRed) << "stopped again";
    stage.manager.refreshScene();
    stage.manager.setCurrentTime(viewMiddle);
    EXPECT_EQ(stage.pixel(stage.paint(), 80, 55), kRed);
}

namespace {

// The actor's own intensity script: to the value over [start, end].
void giveOwnFade(Actor *actor, int16_t value, int32_t start, int32_t end) {
    // An intensity script on the actor's own start-of-scene trigger, run before the actor is
    // wrapped.
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setTargetValue(value);
    fade->setStartTime(start);
    fade->setEndTime(end);
    fade->setTarget(actor);
    ASSERT_TRUE(actor->addScript(TriggerEvent::StartOfScene, fade));
}

// One scenario of the play-versus-step comparison below.
struct PlayStepCase {
    const char *name;
    // Makes the actor with its own script and wraps it; the stage's scene lasts 6000 ms.
    std::function<void(StageFixture &)> build;
    // The times at which the played stage shows what the stopped one shows.
    std::vector<int32_t> agreeing;
};

} // namespace

// Stopped, the stage shows an effect actor's target in place as it is initially, at every time:
// the target's own scripts are not played while it is wrapped, as none of its copies carries
// them. Between the arrival and the departure, what plays is the view phase's copy of it, so a
// time reached by playing shows what the same time set while stopped shows; inside the arrival
// and departure windows the played stage shows the effect instead.
TEST(EffectActorIconTest, StoppedTheTargetStandsInPlaceAndPlayedBetweenItsEffectsTheSame) {
    // Three wraps: a departure only, an arrival replaced by a plain fade, and an arrival plus a
    // departure.
    const PlayStepCase cases[] = {
        {"an ellipse fading by its own script, then sliding out",
         [](StageFixture &stage) {
             EllipseActor *ellipse = stage.addEllipse(kRed, 120, 50, 60, 40);
             // Intensity 0 over the first 1000 ms; stopped, the stage must never show this fade.
             giveOwnFade(ellipse, 0, 0, 1000);
             ASSERT_EQ(executeEffectCommand(stage.core, 23041, ellipse, 2), -1);
         },
         // No arrival effect: its copy stands unchanged over the arrival window.
         {500, 1000, 1500, 2000, 3000}},
        {"a rectangle fading by its own script, fading in as it arrives",
         [](StageFixture &stage) {
             RectangleActor *box = stage.addRectangle(kBlue, 120, 50, 60, 40);
             // Same own script on a rectangle, with value 2000 over 0..1000 ms.
             giveOwnFade(box, 2000, 0, 1000);
             ASSERT_EQ(executeEffectCommand(stage.core, 23031, box, 0), -1);
             EffectActor *effectActor = onlyEffectActor(stage);
             ASSERT_NE(effectActor, nullptr);
             // Replaces the arrival effect directly on the effect actor, then asks it to
             // regenerate its phases.
             effectActor->setEffect(0, new FadeEffect(nullptr, false));
             effectActor->effectsChanged();
         },
         {2000, 3000, 5000}},
        {"a text fading by its own script, waving in and compressing out",
         [](StageFixture &stage) {
             TextActor *text = stage.addText("Hey", kBlue, 110, 50, 80, 30);
             // The text's own fade runs from 500 to 1500 ms.
             giveOwnFade(text, 0, 500, 1500);
             ASSERT_EQ(executeEffectCommand(stage.core, 23033, text, 0), -1);
             EffectActor *effectActor = onlyEffectActor(stage);
             ASSERT_NE(effectActor, nullptr);
             ASSERT_EQ(executeEffectCommand(stage.core, 23045, effectActor, 2), -1);
         },
         {2000, 3000}},
    };
    // Inside the arrival, at its end, inside the view and inside the departure phase.
    const std::vector<int32_t> times = {0, 500, 1000, 1500, 2000, 3000, 5000};
    // Each case runs on its own stage, with the scene lasting 6000 ms.
    for (const PlayStepCase &c : cases) {
        SCOPED_TRACE(c.name);
        StageFixture stage(320, 150);
        stage.scene->setDuration(6000);
        c.build(stage);
        // A failed assertion inside build only ended that lambda, so the test stops here instead
        // of using a missing effect actor.
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_NE(onlyEffectActor(stage), nullptr);
        stage.rebuild();
        // Only the actors: no outlines, markers or selection frames, which differ by design.
        stage.manager.setOutlineMode(1);
        stage.core->selection.deselectAll();
        // The target as it is initially: the stage before the scene's first step.
        stage.manager.refreshScene();
        const platform::Canvas initial = stage.paint();

        // One played painting per entry of times, at the same index.
        const std::vector<platform::Canvas> played = stage.paintPlayedAt(times);

        for (size_t i = 0; i < times.size(); ++i) {
            SCOPED_TRACE("at " + std::to_string(times[i]) + " ms");
            // agree is true only at the times the case lists as lying between its effects.
            const bool agree =
                std::find(c.agreeing.begin(), c.agreeing.end(), times[i]) != c.agreeing.end();
            // As the time scale sets it: the scene played again from its start.
            stage.manager.refreshScene();
            stage.manager.setCurrentTime(times[i]);
            const platform::Canvas stepped = stage.paint();
            // Stopped, every time must look like the initial painting, so the target's own fade
            // never shows.
            EXPECT_EQ(differences(initial, stepped), "") << "stopped: the target in place";
            // Agreeing times must match exactly, and all other times must differ somewhere, since
            // the effect is playing then.
            if (agree)
                EXPECT_EQ(differences(played[i], stepped), "") << "played and stepped";
            else
                EXPECT_NE(differences(played[i], stepped), "") << "the effect shows while played";
            // Made anew at this time (as dragging a phase's bar does): still the target.
            onlyEffectActor(stage)->effectsChanged();
            stage.manager.setCurrentTime(stage.manager.getCurrentTime());
            EXPECT_EQ(differences(initial, stage.paint()), "") << "regenerated";
        }
    }
}

// Compress is used here as an arrival; the box spans 40..90 by 30..50.
TEST(EffectActorIconTest, ResizingTheEffectActorResizesItsTargetInOneUndoStep) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 50, 20);
    stage.rebuild();
    ASSERT_EQ(executeEffectCommand(stage.core, 23035, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    stage.rebuild();
    // 60,40 lies inside the box, so the click selects the effect actor's icon.
    stage.click(60, 40);
    ASSERT_EQ(stage.core->getFirstSelected(), findActorIconGroup(effectActor));
    // Dropping the history first makes the undo count a clean baseline for counting the drag's
    // steps.
    ChangeManager::dropHistory();
    const size_t undoBefore = ChangeManager::instance()->getUndoCount();
    // The bottom-right handle straddles the corner (90, 50).
    stage.drag(Point{90, 50}, Point{110, 60});
    expectPosition(effectActor, 40, 30);
    // Only sizes change: the effect actor stays at 40,30 and the box at 0,0 inside it.
    expectPosition(box, 0, 0);
    int16_t w = 0, h = 0;
    box->getSize(w, h);
    EXPECT_GT(w, 50);
    EXPECT_GT(h, 20);
    // Effect actor and target end up with the same new size.
    expectSize(effectActor, w, h);
    // The two resizes are recorded as a single undo step.
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), undoBefore + 1);

    // One undo restores both sizes to 50 x 20 and leaves both positions as they were.
    ASSERT_GE(stage.core->undo(), 0);
    expectSize(box, 50, 20);
    expectSize(effectActor, 50, 20);
    expectPosition(effectActor, 40, 30);
    expectPosition(box, 0, 0);
}

TEST(EffectActorIconTest, MovingTheEffectActorTakesItsTargetAlongInOneUndoStep) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 50, 20);
    stage.rebuild();
    // Command 23038 must still give an effect actor; the move below then checks where it lands.
    ASSERT_EQ(executeEffectCommand(stage.core, 23038, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    stage.rebuild();
    stage.click(60, 40);
    ChangeManager::dropHistory();
    const size_t undoBefore = ChangeManager::instance()->getUndoCount();
    // Dragging by 30,20 moves the effect actor from 40,30 to 70,50 while the box stays at 0,0
    // inside it.
    stage.drag(Point{60, 40}, Point{90, 60});
    expectPosition(effectActor, 70, 50);
    expectPosition(box, 0, 0);
    expectSize(box, 50, 20);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), undoBefore + 1);
    platform::Canvas canvas = stage.paint();
    // 100,60 lies inside the new area 70..120 by 50..70, and 45,35 in the old one is now
    // background.
    EXPECT_EQ(stage.pixel(canvas, 100, 60), kRed);
    EXPECT_EQ(stage.pixel(canvas, 45, 35), kWhite);
    // One undo returns the effect actor to 40,30.
    ASSERT_GE(stage.core->undo(), 0);
    expectPosition(effectActor, 40, 30);
}

TEST(EffectActorIconTest, UngroupingAnEffectActorFromItsMenuLeavesTheTargetInItsPlace) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 50, 20);
    RectangleActor *front = stage.addRectangle(kBlue, 150, 0, 10, 10);
    stage.rebuild();
    ASSERT_EQ(executeEffectCommand(stage.core, 23034, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // Moving it quietly to 60,70 shows that ungrouping leaves the box where the effect actor
    // stands.
    effectActor->setPosition(60, 70, Actor::kSetQuietly);
    stage.rebuild();
    GoneWatcher watcher(effectActor);

    // 80,80 lies inside the moved effect actor's 60..110 by 70..90, so its icon's context menu
    // opens.
    stage.core->rightButtonDown(platform::MouseEvent{stage.device(80, 80), platform::kMouseRight});
    ASSERT_NE(stage.core->getContextMenu(), nullptr);
    ASSERT_NE(stage.core->getContextMenu()->getPlatformMenu().find(CompositeActorIcon::kUngroupId),
              nullptr);
    // Queues Yes for the question that ungrouping asks.
    stage.window.answers = {messagebox::kAnswerYes};
    stage.core->contextCommand(CompositeActorIcon::kUngroupId);

    // Ungrouping ends the effect actor and puts the box back at index 0, before front.
    EXPECT_TRUE(watcher.gone);
    ASSERT_EQ(layerChildren(stage).size(), 2u);
    EXPECT_EQ(layerChildren(stage)[0], box);
    EXPECT_EQ(layerChildren(stage)[1], front);
    expectPosition(box, 60, 70);
    // No effect phase script is left on the box's start-of-scene trigger.
    EXPECT_EQ(box->firstScript(TriggerEvent::StartOfScene), nullptr);
    EXPECT_EQ(stage.pixel(stage.paint(), 70, 80), kRed);
}

// Effects whose rebuild replaces generated path steps while the move is recorded: the move must
// still land, the gesture's group must close on a live manager, and a key press after it moves
// the effect actor again.
TEST(EffectActorIconTest, EveryEffectActorMovesByMouseAndKeyWhileItsRebuildReplacesItsCopies) {
    // Each effect's rebuild regenerates copies while the move is being recorded; 23043 checks a
    // departure effect as well.
    const struct {
        const char *name;
        int32_t command;
    } effects[] = {
        {"slide", 23031},    {"fade", 23032},    {"wave", 23033},       {"fly", 23034},
        {"compress", 23035}, {"implode", 23036}, {"typewriter", 23037}, {"wave out", 23043},
    };
    for (const auto &effect : effects) {
        SCOPED_TRACE(effect.name);
        // A wider stage leaves room for the 50 pixel drag and the key step.
        StageFixture stage(300, 200);
        TextActor *text = stage.addText("Wave", kBlue, 40, 30, 60, 20);
        stage.rebuild();
        ASSERT_EQ(
            executeEffectCommand(stage.core, effect.command, text, effect.command < 23041 ? 0 : 2),
            -1);
        EffectActor *effectActor = onlyEffectActor(stage);
        ASSERT_NE(effectActor, nullptr);
        stage.rebuild();
        // Keeps the manager pointer to check that no new instance replaces it during the move.
        ChangeManager *held = ChangeManager::instance();
        stage.click(60, 40);
        ASSERT_EQ(stage.core->getFirstSelected(), findActorIconGroup(effectActor));
        stage.drag(Point{60, 40}, Point{110, 40});
        // 40 plus the 50 pixel drag gives 90; y stays 30.
        expectPosition(effectActor, 90, 30);
        EXPECT_EQ(ChangeManager::instance(), held);
        // No change group is left open once the drag ends.
        EXPECT_EQ(held->getCurrentGroup(), nullptr);
        // At least one undo step must exist after the drag.
        EXPECT_TRUE(held->canUndo()) << "regenerating the copies dropped the move";

        // Uses the grid's width as the expected key step, and 1 when the grid width is 0.
        const int32_t step = std::max<int32_t>(stage.core->getGridSize().cx, 1);
        stage.core->keyPressed(platform::KeyEvent{platform::kKeyRight, 0});
        // The right arrow moves the effect actor by that step, for example from 90 to 91 with a
        // grid width of 0, and again leaves no group open.
        expectPosition(effectActor, int16_t(90 + step), 30);
        EXPECT_EQ(held->getCurrentGroup(), nullptr);
        // The key press and the drag undone, each one step.
        while (held->canUndo() && stage.core->undo() >= 0) {
        }
        // Undoing every step brings the effect actor back to its first place.
        expectPosition(effectActor, 40, 30);
    }
}

namespace {

// How many pixels of the stage's rectangle differ between two paintings.
int differingIn(StageFixture &stage, const platform::Canvas &a, const platform::Canvas &b,
                platform::Rect r) {
    // Compares pixel by pixel over the half-open rectangle, left to right-1 and top to bottom-1.
    int count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            count += stage.pixel(a, x, y) != stage.pixel(b, x, y);
    return count;
}

} // namespace

// An effect actor's decorations: the start point of its target and the line of its own path to
// its waypoint are drawn while stopped, in place, and not at all while playing (only the
// generated actors show then).
TEST(EffectActorIconTest, TheDecorationsShowWhileStoppedAndNotWhilePlaying) {
    // The box spans 40..100 by 40..80, so the effect actor's centre is 70,60.
    StageFixture stage(320, 200);
    stage.scene->setDuration(6000);
    RectangleActor *box = stage.addRectangle(kBlue, 40, 40, 60, 40);
    ASSERT_EQ(executeEffectCommand(stage.core, 23032, box, 0), -1);
    EffectActor *effectActor = onlyEffectActor(stage);
    ASSERT_NE(effectActor, nullptr);
    // A waypoint at 220,120 sized 60 x 40, so its centre is 250,140; its step runs from 2000 to
    // 3000 ms.
    auto *step = new WaypointScript(220, 120, 60, 40);
    step->setTarget(effectActor);
    step->setStartTime(2000);
    step->setEndTime(3000);
    ASSERT_TRUE(effectActor->addScript(TriggerEvent::StartOfScene, step));
    // The start-of-scene trigger must be active for the waypoint's decorations to be drawn.
    stage.manager.setActiveTrigger(TriggerEvent::StartOfScene);
    stage.rebuild();
    // As the studio does when the scene's scripts are activated.
    stage.core->refreshWaypointIcons();
    stage.core->selection.deselectAll();
    // 1000 ms lies before the waypoint step starts, so the effect actor has not moved yet.
    stage.manager.setCurrentTime(1000);

    // The waypoint's frame at (220, 120, 60 x 40); the path line runs from the effect actor's
    // centre (70, 60) to the waypoint's (250, 140): (160, 100) lies on it.
    const platform::Rect waypoint{216, 116, 284, 164};
    // A 20 pixel square around 160,100, halfway from 70,60 to 250,140.
    const platform::Rect pathMiddle{150, 90, 170, 110};
    // Counts what outline mode 0 adds over mode 1 in a rectangle; it leaves the stage in mode 1.
    const auto decorations = [&](const platform::Rect &r) {
        stage.manager.setOutlineMode(0);
        const platform::Canvas shown = stage.paint();
        stage.manager.setOutlineMode(1);
        const platform::Canvas hidden = stage.paint();
        return differingIn(stage, shown, hidden, r);
    };
    // These are lower bounds, so the exact drawing of frame and line may change without failing.
    EXPECT_GT(decorations(waypoint), 20) << "stopped: the waypoint";
    EXPECT_GT(decorations(pathMiddle), 3) << "stopped: the path line";

    // While playing, switching outline modes changes nothing in either rectangle, because only
    // generated actors are drawn then.
    stage.manager.setPlaying(true);
    stage.manager.setCurrentTime(1000);
    EXPECT_EQ(decorations(waypoint), 0) << "playing";
    EXPECT_EQ(decorations(pathMiddle), 0) << "playing";
    stage.manager.setPlaying(false);
}
