// The rules of the action properties dialog without a window: how its numbers are read and
// refused, which times a script may take, the value scroll bar and its text, the profile
// controls with their repetition check, the X and Y profiles of a path step, the curve
// previews, and what OK writes (and, when a field is refused, does not).

#include "sequencer/ActionPropertiesForm.h"
#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/ScriptTrigger.h"
#include "model/ObserverRef.h"
#include "model/UpdateData.h"
#include "platform/Color.h"
#include "sequencer/IntegerField.h"

#include "../model/ChangeCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// A unique_ptr deleter that calls destroy() instead of delete on the subject. A null pointer is
// skipped.
struct Destroyer {
    void operator()(Subject *subject) const {
        if (subject)
            subject->destroy();
    }
};
template <class T> using Owned = std::unique_ptr<T, Destroyer>;

// The script is not filed under any trigger. Its times are set directly, and only
// setPrevious/setNext link it to neighbours.
Owned<AttributeScript> makeValueScript(uint8_t kind, int32_t start, int32_t end) {
    Owned<AttributeScript> script(new AttributeScript(kind));
    script->setStartTime(start);
    script->setEndTime(end);
    return script;
}

// A production manager whose current scene lasts `duration` ms.
class ActionPropertiesFixture : public ::testing::Test {
protected:
    // Undo history is dropped first, so the undo counts checked later start at 0. The scene goes
    // in at index -1 and becomes current. Its 20000 ms duration is the upper bound in the range
    // messages, as in "(3000 - 20000)".
    void SetUp() override {
        ChangeManager::dropHistory();
        production = new Production;
        scene = new Scene(production);
        scene->setSceneName("Scene 1");
        production->insertScene(scene, -1);
        manager.setProduction(production);
        manager.setCurrentScene(scene, nullptr);
        scene->setDuration(20000);
    }
    // Dropping the history again keeps one test's undo steps from reaching the next test.
    void TearDown() override { ChangeManager::dropHistory(); }

    ProductionManager manager;
    Production *production = nullptr;
    Scene *scene = nullptr;
};

ActionPropertiesForm::Fields fieldsWithTimes(const ActionPropertiesForm &form, const char *start,
                                             const char *end) {
    // The fields start as the form loaded them, so only the two times differ from the script's
    // stored values.
    ActionPropertiesForm::Fields fields = form.fields();
    fields.startTime = start;
    fields.endTime = end;
    return fields;
}

} // namespace

// These rows show that leading spaces are skipped only before a non-zero number (" 7" is taken, "
// 0" is refused). "00" and "-0" are refused, and text after the digits is ignored, so "12abc"
// reads 12. Only 18 characters are read, so the 21-character zero-padded text becomes eighteen
// zeros and is refused as not an integer.
TEST(IntegerFieldTest, ReadsNumbersAsTheCLibraryDoesAndRefusesWithTheFieldsCaption) {
    const IntegerField field("Start Time", -5, 30000);
    const std::string kRange = "Must enter a value in the range (-5 - 30000)";
    const struct {
        const char *text;
        std::optional<int32_t> value;
        std::string message;
    } rows[] = {
        {"0", 0, ""},
        {"1234", 1234, ""},
        {"12abc", 12, ""},
        {" 7", 7, ""},
        {"-5", -5, ""},
        {"00", std::nullopt, "'00' is not a valid integer value"},
        {" 0", std::nullopt, "' 0' is not a valid integer value"},
        {"", std::nullopt, "'' is not a valid integer value"},
        {"abc", std::nullopt, "'abc' is not a valid integer value"},
        {"-0", std::nullopt, "'-0' is not a valid integer value"},
        {"30001", std::nullopt, kRange},
        {"-6", std::nullopt, kRange},
        // Only 18 characters are read: the value is huge, never cut to 32 bits.
        {"4294967296000000000000", std::nullopt, kRange},
        {"000000000000000000123", std::nullopt,
         "'000000000000000000' is not a valid integer value"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        platform::MessageRequest refusal;
        EXPECT_EQ(field.check(row.text, refusal), row.value);
        EXPECT_EQ(refusal.text, row.message);
        // The caption is "Invalid " plus the field's name, and the error icon appears only on a
        // refusal.
        if (!row.value) {
            EXPECT_EQ(refusal.caption, "Invalid Start Time");
            EXPECT_EQ(refusal.icon, platform::MessageIcon::Error);
        }
    }
}

// The minimum is the previous script's end (2000) and the maximum is the next script's start
// (5000). Without a neighbour, the bounds are 0 and the scene duration, with the duration capped
// at 600000, so a 900000 ms scene still allows at most 600000.
TEST_F(ActionPropertiesFixture, TimesMayFillTheGapBetweenTheNeighboursOrTheCappedScene) {
    Owned<AttributeScript> before = makeValueScript(AttributeKind::Intensity, 0, 2000);
    Owned<AttributeScript> after = makeValueScript(AttributeKind::Intensity, 5000, 6000);
    const struct {
        const char *name;
        bool previous;
        bool next;
        int32_t sceneDuration;
        int32_t minimum;
        int32_t maximum;
    } rows[] = {
        {"alone in a short scene", false, false, 20000, 0, 20000},
        {"alone in a scene beyond ten minutes", false, false, 900000, 0, 600000},
        {"after another", true, false, 20000, 2000, 20000},
        {"between two", true, true, 20000, 2000, 5000},
        {"before another", false, true, 20000, 0, 5000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        scene->setDuration(row.sceneDuration);
        // A fresh 3000–4000 script is made for each row, while the before and after neighbours are
        // shared by all rows.
        Owned<AttributeScript> script = makeValueScript(AttributeKind::Intensity, 3000, 4000);
        script->setPrevious(row.previous ? before.get() : nullptr);
        script->setNext(row.next ? after.get() : nullptr);
        ActionPropertiesForm form(*script);
        const ActionPropertiesForm::TimeRange range = form.timeRange();
        EXPECT_EQ(range.minimum, row.minimum);
        EXPECT_EQ(range.maximum, row.maximum);

        const std::string least = std::to_string(row.minimum);
        const std::string most = std::to_string(row.maximum);
        const std::string kRangeText =
            "Must enter a value in the range (" + least + " - " + most + ")";
        // OK at exactly the bounds is taken and writes them. A start one below the minimum is then
        // refused with the Start Time caption, and an end one above the maximum with the End Time
        // caption.
        EXPECT_EQ(form.apply(fieldsWithTimes(form, least.c_str(), most.c_str())), std::nullopt);
        EXPECT_EQ(script->getStartTime(), row.minimum);
        EXPECT_EQ(script->getEndTime(), row.maximum);
        std::optional<platform::MessageRequest> refusal =
            form.apply(fieldsWithTimes(form, std::to_string(row.minimum - 1).c_str(), "4000"));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->caption, "Invalid Start Time");
        EXPECT_EQ(refusal->text, kRangeText);
        refusal =
            form.apply(fieldsWithTimes(form, "3000", std::to_string(row.maximum + 1).c_str()));
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->caption, "Invalid End Time");
        // The start still equals the minimum written by the accepted OK, so the refused OK changed
        // nothing.
        EXPECT_EQ(script->getStartTime(), row.minimum) << "a refused OK writes nothing";
        // The links are cleared before the row's script is destroyed, so the shared neighbours are
        // never left linked to a destroyed script.
        script->setPrevious(nullptr);
        script->setNext(nullptr);
    }
}

TEST_F(ActionPropertiesFixture, AnEndBeforeTheStartIsRefusedAndNothingIsWritten) {
    Owned<AttributeScript> script = makeValueScript(AttributeKind::Shadow, 1000, 2000);
    script->setTargetValue(10);
    ActionPropertiesForm form(*script);
    ChangeCounter counter(script.get());
    // The end 2999 is checked against the typed start 3000, not the stored 1000, so the message
    // reads "(3000 - 20000)". The value position 50 proves that a refusal also skips the target
    // value.
    ActionPropertiesForm::Fields fields = fieldsWithTimes(form, "3000", "2999");
    fields.valuePosition = 50;
    std::optional<platform::MessageRequest> refusal = form.apply(fields);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, "Invalid End Time");
    EXPECT_EQ(refusal->text, "Must enter a value in the range (3000 - 20000)");
    EXPECT_EQ(script->getStartTime(), 1000);
    EXPECT_EQ(script->getEndTime(), 2000);
    EXPECT_EQ(script->getTargetValue(), 10);
    // No change notice was counted, so nothing was written at all.
    EXPECT_EQ(counter.changes, 0);

    fields.endTime = "3000";
    EXPECT_EQ(form.apply(fields), std::nullopt);
    EXPECT_EQ(script->getStartTime(), 3000);
    EXPECT_EQ(script->getEndTime(), 3000);
    EXPECT_EQ(script->getTargetValue(), 50);
    // At least one notice is required, since several fields change at once.
    EXPECT_GE(counter.changes, 1);
}

// Intensity uses a bar of 0–10001 moved in steps of 100, and its text drops fractions, so 5099
// reads "50%". The other kinds step 1 and page 10.
TEST_F(ActionPropertiesFixture, TheValueBarAndItsTextFollowTheAttribute) {
    const struct {
        uint8_t kind;
        const char *caption;
        int32_t most;
        int32_t lineStep;
        int32_t pageStep;
        int32_t position;
        const char *text;
    } rows[] = {
        {AttributeKind::Intensity, "Intensity Action", 10001, 100, 100, 10001, "100%"},
        {AttributeKind::Intensity, "Intensity Action", 10001, 100, 100, 5099, "50%"},
        {AttributeKind::Shadow, "Shadow Action", 100, 1, 10, 40, "40% of height"},
        {AttributeKind::Jitter, "Jitter Action", 100, 1, 10, 3, "3% of height"},
        {AttributeKind::FontHeight, "Font Height Action", 127, 1, 10, 24, "24 pt"},
        {AttributeKind::Rotation, "Rotation Action", 360, 1, 10, 90, "90 degrees"},
        {AttributeKind::ArcSweepAngle, "Arc Sweep Angle Action", 360, 1, 10, 360, "360 degrees"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.caption + std::string(" at ") + std::to_string(row.position));
        Owned<AttributeScript> script = makeValueScript(row.kind, 0, 1000);
        ActionPropertiesForm form(*script);
        EXPECT_EQ(form.kind(), ActionPropertiesForm::Kind::Value);
        EXPECT_EQ(form.caption(), row.caption);
        const ActionPropertiesForm::ValueScale scale = form.valueScale();
        EXPECT_EQ(scale.most, row.most);
        EXPECT_EQ(scale.lineStep, row.lineStep);
        EXPECT_EQ(scale.pageStep, row.pageStep);
        EXPECT_EQ(form.valueText(row.position), row.text);
        ActionPropertiesForm::Fields fields = form.fields();
        fields.valuePosition = row.position;
        EXPECT_EQ(form.apply(fields), std::nullopt);
        // The stored target is the bar position clamped to the scale's maxValue.
        EXPECT_EQ(script->getTargetValue(), std::min(row.position, int32_t(scale.maxValue)));
    }
    EXPECT_EQ(ActionPropertiesForm::valueText(AttributeKind::Shown, 1), "???");
}

// The cycle length is checked only while repeating is ticked. A refused row keeps the whole stored
// profile: cycle 700, Sinusoidal, offset 0 and no diminish. A row that is not repeating keeps
// cycle 700 even when the text is "abc", since that text is not read.
TEST_F(ActionPropertiesFixture, TheCycleLengthIsCheckedOnlyWhenTheProfileRepeats) {
    const struct {
        const char *name;
        bool repeating;
        const char *cycle;
        bool taken;
        uint16_t storedCycle;
    } rows[] = {
        {"repeating, 0 ms", true, "0", false, 700},
        {"repeating, 30001 ms", true, "30001", false, 700},
        {"repeating, 1 ms", true, "1", true, 1},
        {"repeating, 30000 ms", true, "30000", true, 30000},
        {"not repeating, 0 ms", false, "0", true, 700},
        {"not repeating, letters", false, "abc", true, 700},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Owned<AttributeScript> script = makeValueScript(AttributeKind::Rotation, 0, 1000);
        script->setProfile(ScriptProfile(uint8_t(ProfileCurve::Sinusoidal), 700));
        ActionPropertiesForm form(*script);
        ActionPropertiesForm::Fields fields = form.fields();
        EXPECT_EQ(fields.profile.cycleLength, "700");
        EXPECT_EQ(fields.profile.curve, int32_t(ProfileCurve::Sinusoidal));
        fields.profile.repeating = row.repeating;
        fields.profile.cycleLength = row.cycle;
        fields.profile.diminish = true;
        fields.profile.offset = 3;
        fields.profile.curve = int32_t(ProfileCurve::Parabola);
        std::optional<platform::MessageRequest> refusal = form.apply(fields);
        EXPECT_EQ(!refusal, row.taken);
        if (refusal) {
            EXPECT_EQ(refusal->caption, "Invalid Cycle Length");
            EXPECT_EQ(refusal->text, "Must enter a value in the range (1 - 30000)");
        }
        ScriptProfile stored;
        script->getProfile(stored);
        EXPECT_EQ(stored.cycleLength, row.storedCycle);
        // The repeating and diminish flags are both set only when OK is taken with repeating on. A
        // diminish tick without repeating is not stored.
        EXPECT_EQ(stored.repeating, row.taken && row.repeating);
        // Diminishing follows the box only while repeating.
        EXPECT_EQ(stored.diminish, row.taken && row.repeating);
        EXPECT_EQ(stored.offsetQuarters, row.taken ? 3 : 0);
        EXPECT_EQ(stored.curve,
                  uint8_t(row.taken ? ProfileCurve::Parabola : ProfileCurve::Sinusoidal));
    }
}

TEST_F(ActionPropertiesFixture, ACycleLengthTypedOutOfRangeIsNotStoredWhenRepetitionIsTurnedOff) {
    Owned<AttributeScript> script = makeValueScript(AttributeKind::Intensity, 0, 1000);
    ScriptProfile repeating(kProfileRepeatingBit, 1500);
    script->setProfile(repeating);
    ActionPropertiesForm form(*script);
    // Typing a valid length updates the working profile at once. "99999" is out of range, so the
    // working value stays 250.
    form.cycleLengthTyped("250");
    EXPECT_EQ(form.currentProfile().cycleLength, 250);
    form.cycleLengthTyped("99999");
    EXPECT_EQ(form.currentProfile().cycleLength, 250);
    ActionPropertiesForm::Fields fields = form.fields();
    fields.profile.repeating = false;
    fields.profile.cycleLength = "99999";
    // With repeating off the typed text is not checked, and the stored cycle is the last valid
    // typed value, 250, not 1500 or 99999.
    EXPECT_EQ(form.apply(fields), std::nullopt);
    ScriptProfile stored;
    script->getProfile(stored);
    EXPECT_FALSE(stored.repeating);
    EXPECT_EQ(stored.cycleLength, 250);
}

TEST_F(ActionPropertiesFixture, APathStepKeepsBothProfilesAndItsWaypointEditIsOneUndoStep) {
    Owned<PathScript> path(new PathScript(10, 20, 30, 40));
    path->setStartTime(0);
    path->setEndTime(1000);
    ActionPropertiesForm form(*path);
    EXPECT_EQ(form.kind(), ActionPropertiesForm::Kind::Path);
    EXPECT_EQ(form.caption(), "Path Action");
    ActionPropertiesForm::Fields fields = form.fields();
    EXPECT_EQ(fields.left, "10");
    EXPECT_EQ(fields.top, "20");
    EXPECT_EQ(fields.width, "30");
    EXPECT_EQ(fields.height, "40");
    EXPECT_FALSE(form.showingYProfile());

    // X: repeating sine; a bad cycle length typed before switching is refused, X stays.
    ActionPropertiesForm::ProfileFields x = form.profileFields();
    x.curve = int32_t(ProfileCurve::Sinusoidal);
    x.repeating = true;
    x.cycleLength = "0";
    // Switching to Y checks the X fields being left. A bad cycle length is refused, yet the view
    // still switches to Y, and X keeps its stored Linear curve.
    std::optional<platform::MessageRequest> refusal = form.showProfile(true, x);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, "Invalid Cycle Length");
    EXPECT_TRUE(form.showingYProfile());
    EXPECT_EQ(form.mainProfile().curve, uint8_t(ProfileCurve::Linear));
    // Going back to X with X's own unchanged fields is accepted, so the valid length "400" can now
    // be shown as stored.
    EXPECT_EQ(form.showProfile(false, form.profileFields()), std::nullopt);
    x.cycleLength = "400";
    EXPECT_EQ(form.showProfile(true, x), std::nullopt);
    // Y: half sine, not repeating.
    ActionPropertiesForm::ProfileFields y = form.profileFields();
    EXPECT_EQ(y.curve, int32_t(ProfileCurve::Linear));
    EXPECT_FALSE(y.repeating);
    y.curve = int32_t(ProfileCurve::HalfSine);
    // Switching back to X stores Y's HalfSine edit. The X fields shown are the Sinusoidal/400
    // stored on the earlier switch.
    EXPECT_EQ(form.showProfile(false, y), std::nullopt);
    EXPECT_EQ(form.profileFields().curve, int32_t(ProfileCurve::Sinusoidal));
    EXPECT_EQ(form.profileFields().cycleLength, "400");
    EXPECT_EQ(form.showProfile(true, form.profileFields()), std::nullopt);
    EXPECT_EQ(form.profileFields().curve, int32_t(ProfileCurve::HalfSine));

    // A refused waypoint writes nothing and leaves no undo step.
    ChangeManager *changes = ChangeManager::instance();
    fields = form.fields();
    // The shown profile is copied in so that OK stores the current X/Y edit rather than the fields
    // loaded when the form opened.
    fields.profile = form.profileFields();
    fields.left = "50";
    // A height of 40000 is outside the int16 range that a waypoint holds, so OK is refused before
    // any coordinate is written.
    fields.height = "40000";
    refusal = form.apply(fields);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, "Invalid Height Value");
    EXPECT_EQ(refusal->text, "Must enter a value in the range (-32768 - 32767)");
    EXPECT_EQ(changes->getUndoCount(), 0u);
    int16_t wx = 0, wy = 0;
    path->getWaypoint(wx, wy);
    EXPECT_EQ(wx, 10);
    // A refused time after sound coordinates writes none of them either.
    fields.height = "45";
    // The coordinates are now valid but the start time is not, and none of the coordinates is
    // written, so every field is checked before anything is stored.
    fields.startTime = "x";
    ASSERT_TRUE(form.apply(fields));
    EXPECT_EQ(changes->getUndoCount(), 0u);
    path->getWaypoint(wx, wy);
    EXPECT_EQ(wx, 10);

    fields.startTime = "100";
    fields.top = "-25";
    fields.width = "60";
    EXPECT_EQ(form.apply(fields), std::nullopt);
    // One accepted OK makes a single undo step that covers all four waypoint values, and undo
    // restores all of them.
    EXPECT_EQ(changes->getUndoCount(), 1u);
    int16_t ww = 0, wh = 0;
    path->getWaypoint(wx, wy);
    path->getWaypointSize(ww, wh);
    EXPECT_EQ(wx, 50);
    EXPECT_EQ(wy, -25);
    EXPECT_EQ(ww, 60);
    EXPECT_EQ(wh, 45);
    EXPECT_EQ(path->getStartTime(), 100);
    ScriptProfile storedX, storedY;
    path->getProfile(storedX);
    path->getYProfile(storedY);
    EXPECT_EQ(storedX.curve, uint8_t(ProfileCurve::Sinusoidal));
    EXPECT_TRUE(storedX.repeating);
    EXPECT_EQ(storedX.cycleLength, 400);
    EXPECT_EQ(storedY.curve, uint8_t(ProfileCurve::HalfSine));
    EXPECT_FALSE(storedY.repeating);

    changes->undo();
    path->getWaypoint(wx, wy);
    path->getWaypointSize(ww, wh);
    EXPECT_EQ(wx, 10);
    EXPECT_EQ(wy, 20);
    EXPECT_EQ(ww, 30);
    EXPECT_EQ(wh, 40);
}

TEST_F(ActionPropertiesFixture, TheChosenColourIsWrittenOnlyByASuccessfulOk) {
    Owned<ColorScript> script(new ColorScript);
    script->setTargetColor(0x0000FF);
    ActionPropertiesForm form(*script);
    EXPECT_EQ(form.kind(), ActionPropertiesForm::Kind::Color);
    EXPECT_EQ(form.caption(), "Color Action");
    EXPECT_EQ(form.chosenColor(), 0x0000FFu);
    // Choosing a colour only changes the form. The script keeps blue until an OK is taken, and an
    // OK refused for its end time of -1 leaves blue as well.
    form.setChosenColor(0x00FF00);
    EXPECT_EQ(script->getTargetColor(), 0x0000FFu);
    EXPECT_TRUE(form.apply(fieldsWithTimes(form, "0", "-1")));
    EXPECT_EQ(script->getTargetColor(), 0x0000FFu);
    EXPECT_EQ(form.apply(fieldsWithTimes(form, "0", "500")), std::nullopt);
    EXPECT_EQ(script->getTargetColor(), 0x00FF00u);
}

// New times written by OK leave the stage as stepping to the current time shows it: the whole
// scene is played again from its start, so the edited script no longer acts once it starts
// after the current time, and the scripts that other elements aim at the same actor still do.
TEST_F(ActionPropertiesFixture, OkShowsTheSceneAsPlayedToTheCurrentTime) {
    const uint32_t designColor = platform::rgb(200, 0, 0);
    const uint32_t scriptColor = platform::rgb(0, 0, 200);
    // The box is designed red. Its own script turns it blue from 0 to 1000, and the scene's script
    // hides it at 500, so at time 3000 it shows blue and hidden.
    auto *box = new RectangleActor(designColor, 10, 10, 40, 30);
    scene->addActor(box, nullptr);
    auto *change = new ColorScript;
    change->setTargetColor(scriptColor);
    change->setTarget(box);
    change->setStartTime(0);
    change->setEndTime(1000);
    box->addScript(TriggerEvent::StartOfScene, change);
    // The scene hides the box at 500.
    auto *hide = new ActionScript(uint8_t(ActionKind::Hide));
    hide->setTarget(box);
    hide->setStartTime(500);
    scene->addScript(TriggerEvent::StartOfScene, hide);
    manager.refreshScene();
    manager.setCurrentTime(3000);
    ASSERT_EQ(box->getCurrentColor(), scriptColor);
    ASSERT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);

    ActionPropertiesForm form(*change);
    // With the colour script moved to 3500–4500, the current time stays at 3000 and the box
    // returns to its design colour. The scene's hide still applies.
    ASSERT_EQ(form.apply(fieldsWithTimes(form, "3500", "4500")), std::nullopt);
    EXPECT_EQ(manager.getCurrentTime(), 3000);
    EXPECT_EQ(box->getCurrentColor(), designColor);
    EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0) << "still hidden by the scene";
    // Moving the script back before 3000 shows its colour again.
    ASSERT_EQ(form.apply(fieldsWithTimes(form, "1000", "2000")), std::nullopt);
    EXPECT_EQ(box->getCurrentColor(), scriptColor);
    EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);
}

TEST_F(ActionPropertiesFixture, CurvePreviewsRiseOrFallAcrossTheBoxAndRepeatThreeTimes) {
    const platform::Rect item{0, 100, 400, 150};
    // For the item {0,100,400,150}, the preview box is inset by 3 on the left, top and bottom and
    // ends at 197. The name band runs from 205 to the item's right edge.
    const platform::Rect box = ActionPropertiesForm::previewBox(item);
    EXPECT_EQ(box, (platform::Rect{3, 103, 197, 147}));
    EXPECT_EQ(ActionPropertiesForm::nameBand(item), (platform::Rect{205, 100, 400, 150}));
    // On screen y grows downward, so the low level (145) has the larger y and the high level (105)
    // the smaller.
    const int32_t low = box.bottom - 2; // level 2
    const int32_t high = box.top + 2;   // level h - 2

    Owned<AttributeScript> rising = makeValueScript(AttributeKind::Intensity, 0, 1000);
    rising->setTargetValue(5000);
    Owned<AttributeScript> falling = makeValueScript(AttributeKind::Intensity, 0, 1000);
    falling->setTargetValue(0);
    ASSERT_EQ(rising->getDirection(), 0);
    // Target 5000 gives direction 0 (rising) and target 0 gives direction 1 (falling), judging by
    // the rows below.
    ASSERT_EQ(falling->getDirection(), 1);
    const struct {
        const char *name;
        AttributeScript *script;
        int32_t first;
        int32_t last;
    } rows[] = {{"rising", rising.get(), low, high}, {"falling", falling.get(), high, low}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ActionPropertiesForm form(*row.script);
        const std::vector<platform::Point> points =
            form.curvePoints(box, int32_t(ProfileCurve::Linear));
        // There is one point per pixel column, which gives 194 points for this box. A linear
        // rising curve goes from 145 to about 105 and never moves back down.
        ASSERT_EQ(points.size(), size_t(box.right - box.left));
        EXPECT_EQ(points.front(), (platform::Point{box.left, row.first}));
        EXPECT_EQ(points.back().x, box.right - 1);
        EXPECT_LE(std::abs(points.back().y - row.last), 1);
        for (size_t i = 1; i < points.size(); ++i)
            ASSERT_TRUE(row.first == low ? points[i].y <= points[i - 1].y
                                         : points[i].y >= points[i - 1].y)
                << "at " << i;
    }

    // Repeating: a square wave swings between both levels three times across the box.
    rising->setProfile(ScriptProfile(kProfileRepeatingBit, 1000));
    ActionPropertiesForm form(*rising);
    const std::vector<platform::Point> points =
        form.curvePoints(box, int32_t(ProfileCurve::SquareWave50));
    int rises = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].y < points[i - 1].y - 10)
            ++rises;
    EXPECT_EQ(rises, 3);
    for (const platform::Point &p : points) {
        EXPECT_GE(p.y, box.top);
        EXPECT_LE(p.y, box.bottom);
    }
}
