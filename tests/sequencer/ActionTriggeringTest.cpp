// The action triggering dialog without a window: the event list, reading the time, filing the
// action under another event, owner or target, the allowed times, and a new action cancelled.

#include "../studio/StudioTestSupport.h"

#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "model/IObserver.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/ActionTriggeringForm.h"
#include "sequencer/ScriptList.h"
#include "sequencer/SequencerWindow.h"
#include "studio/StudioProductionManager.h"

#include <limits>
#include <utility>
#include <vector>

namespace studio_test {
namespace {

using F = ActionTriggeringForm;

// Only text actors take this kind of action.
constexpr uint8_t kSetTextKind = 31;
constexpr uint8_t kShowKind = 110;
constexpr uint8_t kIntensityKind = 3;

// The notices a subject sends, as (kind, subject told about).
class Recorder : public IObserver {
public:
    // The recorder attaches on construction. The destructor detaches only if the subject has not
    // already gone away.
    explicit Recorder(Subject *subject) : subject(subject) { subject->attach(this); }
    ~Recorder() override {
        if (subject)
            subject->detach(this);
    }
    void update(UpdateData *data) override {
        notices.emplace_back(data->getKind(), data->getSubject());
        // On the subject's own going-away notice, the recorder detaches and clears subject. This
        // keeps the destructor from touching a destroyed subject, and lets tests read a null
        // subject as proof of deletion.
        if (data->getKind() == UpdateData::kGoingAway && data->getSubject() == subject) {
            subject->detach(this);
            subject = nullptr;
        }
    }
    Subject *getSubject() const override { return subject; }

    Subject *subject;
    std::vector<std::pair<int, Subject *>> notices;
};

class ActionTriggeringTest : public StudioFixture {
protected:
    // The 5000 ms scene duration is the largest time an instant action may take. The red box and
    // the two text actors all sit on the main layer.
    ActionTriggeringTest() {
        scene = app->productionManager().getCurrentScene();
        scene->setDuration(5000);
        box = add(new RectangleActor(0xFF0000, 10, 20, 30, 40), "box");
        first = add(new TextActor("one", 0, 50, 60, 70, 20), "first");
        second = add(new TextActor("two", 0, 50, 90, 70, 20), "second");
    }
    template <class A> A *add(A *actor, const char *name) {
        actor->setName(name);
        scene->addActor(actor, scene->getMainLayer());
        return actor;
    }
    // The new script is filed under the owner's trigger for the event. The owner and the target
    // may be different actors.
    ActionScript *action(DesignElement *owner, Actor *target, uint8_t kind, int32_t start,
                         TriggerEvent event = TriggerEvent::StartOfScene) {
        auto *made = new ActionScript(kind);
        made->setTarget(target);
        made->setStartTime(start);
        owner->addScript(event, made);
        return made;
    }

    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
    TextActor *first = nullptr;
    TextActor *second = nullptr;
};

TEST(ActionTriggeringEvents, TheListMapsEntriesToEventsBothWays) {
    const std::pair<int, TriggerEvent> rows[] = {
        {0, TriggerEvent::StartOfScene}, {1, TriggerEvent::MouseClicked},
        {2, TriggerEvent::MouseDown},    {3, TriggerEvent::MouseUp},
        {4, TriggerEvent::MouseEnter},   {5, TriggerEvent::MouseExit}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(F::eventAt(row.first), row.second);
        EXPECT_EQ(F::indexOfEvent(row.second), row.first);
        // Owner controls are disabled only for index 0, Start of Scene. An index out of range,
        // such as -1 or 6, falls back to Start of Scene.
        EXPECT_EQ(F::ownerControlsEnabled(row.first), row.first != 0);
    }
    EXPECT_STREQ(F::kEventTexts[0], "Start of Scene");
    EXPECT_STREQ(F::kEventTexts[4], "Mouse Enter");
    EXPECT_EQ(F::indexOfEvent(static_cast<TriggerEvent>(3)), 0);
    EXPECT_EQ(F::eventAt(6), TriggerEvent::StartOfScene);
    EXPECT_EQ(F::eventAt(-1), TriggerEvent::StartOfScene);
}

// Leading spaces and '+' are accepted, text after the digits is ignored, and text that is not a
// number reads 0. Values beyond 32 bits clamp to the int32 limits. Only 18 characters count, so
// the 19-character "0000000000000000015" reads seventeen zeros and then "1", giving 1.
TEST(ActionTriggeringEvents, TheTimeIsReadAsTypedAndHeldTo32Bits) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    const std::pair<const char *, int32_t> rows[] = {
        {"1500", 1500},
        {"  42", 42},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-5", -5},
        {"+7", 7},
        {"99999999999", most},
        {"-99999999999", std::numeric_limits<int32_t>::min()},
        // Only the first 18 characters count.
        {"0000000000000000015", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(F::readTime(row.first), row.second);
    }
}

TEST_F(ActionTriggeringTest, ApplyFilesTheActionUnderTheChosenEventAndTakesTheTime) {
    ActionScript *show = action(box, box, kShowKind, 1000);
    F form(*show, false);
    EXPECT_EQ(form.owner(), box);
    EXPECT_TRUE(form.targetIsOwner());
    EXPECT_TRUE(form.ownerAcceptsScript());
    EXPECT_EQ(form.eventIndex(), 0);
    EXPECT_EQ(form.timeText(), "1000");
    EXPECT_EQ(form.actionText(), show->getDescription());

    // A false (empty) result means OK was taken. Index 1 files the action under a new Mouse
    // Clicked trigger on the box and writes 2500.
    EXPECT_FALSE(form.apply(1, "2500"));
    ScriptTrigger *clicked = box->findTrigger(TriggerEvent::MouseClicked);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(box->findTriggerOf(show), clicked);
    EXPECT_EQ(form.trigger(), clicked);
    EXPECT_EQ(show->getStartTime(), 2500);
    EXPECT_EQ(F(*show, false).eventIndex(), 1);
}

// Refiling tells the target of its member once (added); a notice that it is being removed
// would make the stage drop what it shows for an action that stays.
TEST_F(ActionTriggeringTest, ApplyEndsWithTheTargetToldOfAnAddedMember) {
    ActionScript *show = action(box, first, kShowKind, 1000);
    Recorder target(first);
    F form(*show, false);
    EXPECT_FALSE(form.apply(2, "1000"));
    ASSERT_FALSE(target.notices.empty());
    // The target's last notice must be the member-added one, with no later removal notice.
    EXPECT_EQ(target.notices.back(), (std::pair<int, Subject *>{UpdateData::kMemberAdded, show}));
}

TEST_F(ActionTriggeringTest, AnInstantActionStartsAfterThePreviousUpToTheSceneLength) {
    ActionScript *early = action(box, box, kShowKind, 1000);
    ActionScript *late = action(box, box, kShowKind, 3000);
    ASSERT_EQ(late->getPrevious(), early);
    F form(*late, false);
    // The two actions share the Start of Scene trigger, so the later one may not start before the
    // earlier one's 1000.
    EXPECT_EQ(form.minimumTime(), 1000);
    EXPECT_EQ(form.maximumTime(), 5000);
    const std::optional<platform::MessageRequest> tooLate = form.apply(1, "5001");
    ASSERT_TRUE(tooLate);
    // The message says 0-5000 because the event change to Mouse Clicked is applied before the time
    // is checked, and under that trigger the action has no previous action.
    EXPECT_EQ(tooLate->text, "Please enter a value in the range 0-5000 or change the actor on "
                             "which this action will be performed.");
    EXPECT_EQ(tooLate->caption, "Invalid trigger time");
    EXPECT_EQ(tooLate->icon, platform::MessageIcon::Error);
    // The event change stays done; the time does not.
    EXPECT_EQ(box->findTriggerOf(late)->getEvent(), TriggerEvent::MouseClicked);
    EXPECT_EQ(late->getStartTime(), 3000);
    EXPECT_FALSE(form.apply(1, "5000"));
    EXPECT_EQ(late->getStartTime(), 5000);

    // Back under Start of Scene, behind the early one.
    F again(*late, false);
    // Filed back under Start of Scene after the early action, the lower bound returns to 1000.
    const std::optional<platform::MessageRequest> tooEarly = again.apply(0, "999");
    ASSERT_TRUE(tooEarly);
    EXPECT_NE(tooEarly->text.find("range 1000-5000"), std::string::npos);
}

TEST_F(ActionTriggeringTest, AnActionThatLastsMayNotStartAfterItsOwnEnd) {
    auto *fade = new AttributeScript(kIntensityKind);
    fade->setTarget(box);
    fade->setStartTime(500);
    fade->setEndTime(2000);
    box->addScript(TriggerEvent::StartOfScene, fade);
    F form(*fade, false);
    // An action that lasts may start no later than its own end, 2000, even though the scene runs
    // to 5000.
    EXPECT_EQ(form.maximumTime(), 2000);
    EXPECT_TRUE(form.apply(0, "2001"));
    EXPECT_FALSE(form.apply(0, "2000"));
    EXPECT_EQ(fade->getStartTime(), 2000);
}

TEST_F(ActionTriggeringTest, CancellingANewActionDeletesIt) {
    ActionScript *show = action(box, box, kShowKind, 1000);
    Recorder gone(show);
    F form(*show, true);
    EXPECT_TRUE(form.isNew());
    form.deleteNewScript();
    // The recorder's subject is now null, which shows that the script went away. The owner's Start
    // of Scene has no first script left.
    EXPECT_EQ(gone.subject, nullptr);
    EXPECT_EQ(box->firstScript(TriggerEvent::StartOfScene), nullptr);
}

// With "This actor" on, a new trigger actor takes the target along only when it can be the
// action's target; Change Target files the action again with its new target.
TEST_F(ActionTriggeringTest, ANewOwnerTakesTheTargetAlongOnlyWhenItAcceptsTheAction) {
    ActionScript *setText = action(first, first, kSetTextKind, 1000, TriggerEvent::MouseDown);
    F form(*setText, false);
    ASSERT_TRUE(form.targetIsOwner());
    // The action moves to the box under the same Mouse Down event. A rectangle does not accept
    // this text action, so the target stays on "first".
    form.changeOwner(box, 2, true);
    EXPECT_EQ(form.owner(), box);
    EXPECT_EQ(setText->getOwner(), box);
    EXPECT_EQ(box->findTriggerOf(setText)->getEvent(), TriggerEvent::MouseDown);
    EXPECT_EQ(first->findTriggerOf(setText), nullptr);
    EXPECT_EQ(form.target(), first);
    EXPECT_FALSE(form.ownerAcceptsScript());

    // A text actor accepts the action, so the target follows the new owner to "second".
    form.changeOwner(second, 2, true);
    EXPECT_EQ(form.target(), second);
    EXPECT_EQ(setText->getTarget(), second);

    // With "This actor" off, changing the owner leaves the target where it was.
    form.changeOwner(first, 2, false);
    EXPECT_EQ(setText->getTarget(), second);

    Recorder told(box);
    form.changeTarget(box);
    EXPECT_EQ(setText->getTarget(), box);
    // After the target changes, the action stays filed under the owner's trigger. The box, as the
    // new target, is told of an added member.
    EXPECT_EQ(first->findTriggerOf(setText), form.trigger());
    EXPECT_EQ(told.notices.back(), (std::pair<int, Subject *>{UpdateData::kMemberAdded, setText}));
}

// An action aimed at another actor leaves its owner: the owner's track empties and is deleted
// while only the target is told. The sequencer's rows must not keep the deleted track.
TEST_F(ActionTriggeringTest, TheSequencerRowsFollowAnActionThatLeavesItsOwner) {
    struct Step {
        const char *name;
        void (*act)(F &form, DesignElement *other);
    };
    const Step steps[] = {
        {"Change Actor...",
         [](F &form, DesignElement *other) { form.changeOwner(other, 0, false); }},
        {"another event on OK", [](F &form, DesignElement *) { form.apply(1, "1000"); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ActionScript *show = action(box, first, kShowKind, 1000);
        SequencerWindow sequencer;
        // With the box current, the sequencer lists the box's tracks, which hold one row for the
        // action aimed at "first".
        app->productionManager().setCurrentElement(box);
        sequencer.refreshActions(true, nullptr);
        ASSERT_EQ(sequencer.getScriptList().getRows().size(), 1u);
        F form(*show, false);
        step.act(form, second);
        EXPECT_TRUE(box->findTrigger(TriggerEvent::StartOfScene) == nullptr ||
                    box->findTrigger(TriggerEvent::StartOfScene)->getGroups().empty());
        EXPECT_TRUE(sequencer.getScriptList().getRows().empty());
        EXPECT_TRUE(sequencer.getActionList().empty());
        // The list paints what is there now.
        platform::Canvas canvas(150, 60);
        sequencer.getScriptList().paint(canvas);
        // The current element is cleared before the action is deleted from wherever the step left
        // it, so each loop pass starts with a fresh action.
        app->productionManager().setCurrentElement(nullptr);
        DesignElement *owner = show->getOwner();
        owner->findTriggerOf(show)->deleteScript(show);
    }
}

TEST_F(ActionTriggeringTest, AMissingTargetShowsItsPictureAndNone) {
    platform::Canvas canvas(300, 26, 0x123456);
    // A null element draws the missing-target picture. The background 0x123456 shows that the dark
    // red pixel comes from the painting.
    F::paintElement(canvas, platform::Rect{0, 0, 300, 26}, nullptr);
    // The ring's left edge at 2 + 10 + 1, halfway down the picture.
    EXPECT_EQ(canvas.pixelAt(13, 2 + 8), platform::rgb(0xC0, 0, 0));
    const platform::MessageRequest box = F::noTargetMessage();
    EXPECT_EQ(box.caption, "No Target Actor");
    // rfind with position 0 tests for a prefix: the message must begin with this text.
    EXPECT_EQ(box.text.rfind("Please assign a target actor to this action before editing its "
                             "properties.\n\nTo assign a target actor, click on the \"Change "
                             "Target...\" button.",
                             0),
              0u);
}

} // namespace
} // namespace studio_test
