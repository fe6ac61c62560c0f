// Instant actions on the time line without windows: the marker picture by kind and play state,
// the marker's place and moves (it never gets a length), and the parameter editor each action
// kind gets, with what OK writes and what the information boxes say.

#include "../didavude/RecordingWindowServices.h"
#include "../studio/StudioTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/MultiLineTextActor.h"
#include "model/IObserver.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/InstantActionIcon.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/TimeLine.h"
#include "studio/StudioProductionManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace studio_test {
namespace {

// Counts the change notices of a subject.
class ChangeCounter : public IObserver {
public:
    // Attaches on construction and detaches on destruction, so the subject must still exist when
    // the counter goes; only kChanged notices are counted.
    explicit ChangeCounter(Subject *subject) : subject(subject) { subject->attach(this); }
    ~ChangeCounter() override { subject->detach(this); }
    void update(UpdateData *data) override {
        if (data->getKind() == UpdateData::kChanged)
            ++changes;
    }
    Subject *getSubject() const override { return subject; }
    Subject *subject;
    int changes = 0;
};

// Editors answered by the test: which one ran, with what, and what it answers.
class FakeEditors : public InstantActionDialogs {
public:
    // Each fake editor records its name in calls and returns answer; only when answer is true does
    // it write typed or number into the out parameter, so false plays a cancelled box.
    bool selectScene(platform::Control *, ActionScript &) override {
        calls.push_back("scene");
        return answer;
    }
    bool editUrlLink(platform::Control *, ActionScript &) override {
        calls.push_back("url");
        return answer;
    }
    // Records the caption, prompt, buffer size and the text the box was offered before any OK
    // overwrites it.
    bool inputText(platform::Control *, const std::string &caption, const std::string &prompt,
                   std::string &text, size_t bufferSize) override {
        calls.push_back("text");
        this->caption = caption;
        this->prompt = prompt;
        buffer = bufferSize;
        offered = text;
        if (answer)
            text = typed;
        return answer;
    }
    // Also records the allowed range as {minimum, maximum} and the starting value.
    bool inputNumber(platform::Control *, const std::string &caption, const std::string &prompt,
                     size_t bufferSize, int32_t minimum, int32_t maximum, int32_t &value) override {
        calls.push_back("number");
        this->caption = caption;
        this->prompt = prompt;
        buffer = bufferSize;
        range = {minimum, maximum};
        offeredNumber = value;
        if (answer)
            value = number;
        return answer;
    }
    bool editMultiLineText(platform::Control *, std::string &text) override {
        calls.push_back("lines");
        offered = text;
        if (answer)
            text = typed;
        return answer;
    }
    // The style byte is offered as a number and replaced by the low byte of number.
    bool editFontStyle(platform::Control *, uint8_t &style) override {
        calls.push_back("style");
        offeredNumber = style;
        if (answer)
            style = static_cast<uint8_t>(number);
        return answer;
    }
    std::vector<std::string> calls;
    bool answer = true;
    // typed and number are what an OK writes; offered and offeredNumber are what a box was shown,
    // offeredNumber starting at -1 so an editor that never ran is visible.
    std::string caption, prompt, offered, typed = "typed";
    size_t buffer = 0;
    std::vector<int32_t> range;
    int32_t offeredNumber = -1;
    int32_t number = 0;
};

// Fixture: a 5000 ms scene with one rectangle, a core with recording window services of 400 by
// 100, and the fake editors installed; the destructor undoes every global hook, including the icon
// maker one test sets.
class InstantActionIconTest : public StudioFixture {
protected:
    InstantActionIconTest() {
        scene = app->productionManager().getCurrentScene();
        scene->setDuration(5000);
        box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
        scene->addActor(box, scene->getMainLayer());
        core.setWindowServices(&services);
        services.client = {400, 100};
        setInstantActionDialogs(&editors);
    }
    ~InstantActionIconTest() override {
        moveSizeId = 0;
        core.removeAllIcons();
        core.setWindowServices(nullptr);
        setInstantActionDialogs(nullptr);
        setInstantActionIconMaker(nullptr);
    }
    // Adds an action to the rectangle's start-of-scene scripts; actions added in turn are chained,
    // as the neighbour test checks through getPrevious and getNext.
    ActionScript *addAction(uint8_t kind, int32_t start, Actor *target) {
        auto *action = new ActionScript(kind);
        action->setTarget(target);
        action->setStartTime(start);
        box->addScript(TriggerEvent::StartOfScene, action);
        return action;
    }

    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
    RecordingWindowServices services;
    ScriptViewRoduzCore core;
    FakeEditors editors;
};

TEST_F(InstantActionIconTest, TheMarkerShowsThePlayStateOfCyclerAndSoundActions) {
    struct Case {
        uint8_t kind;
        int8_t state;
        int32_t marker;
    } cases[] = {
        {1, 0, 1030},  {21, 2, 1030}, {52, 1, 1030}, {54, 0, 1030}, {53, 0, 1035}, {53, 1, 1045},
        {53, 2, 1040}, {63, 0, 1035}, {63, 1, 1045}, {63, 2, 1040}, {53, 3, 1030}, {62, 1, 1030},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.state));
        // Of the kinds listed, only 53 and 63 change picture with play state: 0 gives 1035, 1
        // gives 1045, 2 gives 1040; state 3 and the other kinds give 1030.
        EXPECT_EQ(instantActionMarker(c.kind, c.state), c.marker);
    }
}

TEST_F(InstantActionIconTest, TheMarkerStandsAtItsTimeAndFollowsTheAction) {
    // Installs the maker this test uses through createScriptIcon; the fixture's destructor clears
    // it so other tests don't see it.
    setInstantActionIconMaker(&makeInstantActionIcon);
    ActionScript *action = addAction(53, 1000, box);
    action->setPlayState(1);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, action, 1));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getClassId(), 20828);
    EXPECT_EQ(icon->getFlags(), 0xF28u) << "not sizable";
    // 1000 ms at 12.5 ms per pixel is x 80; row 1 puts the 16-pixel square at y 22, 20 pixels
    // below the row-0 y of 2 seen in the drag test.
    EXPECT_EQ(icon->getRect(), (platform::Rect{80, 22, 96, 38}));
    // Setting the time on the action moves the icon without a drag: 2500 ms is x 200.
    action->setStartTime(2500);
    EXPECT_EQ(icon->getRect(), (platform::Rect{200, 22, 216, 38}));

    // Shadow, stem and glyph: the stem is black at the left edge, the shadow pale below it, the
    // selected glyph white.
    auto paint = [&](bool selected) {
        // Each paint starts from a fresh canvas in timeLineBackground, so any pixel the icon
        // leaves keeps that colour.
        icon->setSelect(selected);
        platform::Canvas canvas(400, 100, timeLineBackground);
        icon->paint(canvas, platform::Rect{0, 0, 400, 100}, false);
        return canvas;
    };
    platform::Canvas plain = paint(false);
    EXPECT_EQ(plain.pixelAt(200, 30), platform::rgb(0, 0, 0));
    EXPECT_EQ(plain.pixelAt(203, 39), platform::rgb(200, 190, 230));
    EXPECT_EQ(plain.pixelAt(199, 30), timeLineBackground);
    // The loop glyph's triangle is inked at (10, 8) of the picture.
    EXPECT_EQ(plain.pixelAt(210, 30), platform::rgb(0, 0, 0));
    platform::Canvas chosen = paint(true);
    // Selection turns the glyph white but leaves the stem black.
    EXPECT_EQ(chosen.pixelAt(210, 30), platform::rgb(255, 255, 255));
    EXPECT_EQ(chosen.pixelAt(200, 30), platform::rgb(0, 0, 0));
    // Another play state, another glyph.
    action->setPlayState(0);
    platform::Canvas stopped = paint(false);
    EXPECT_EQ(stopped.pixelAt(210, 30), platform::rgb(0, 0, 0)) << "the stop square";
    // (205, 29) is inked only in the stopped picture, as the next check shows against the loop
    // glyph.
    EXPECT_EQ(stopped.pixelAt(205, 29), platform::rgb(0, 0, 0)) << "the stop line";
    EXPECT_NE(plain.pixelAt(205, 29), platform::rgb(0, 0, 0));
}

TEST_F(InstantActionIconTest, AMovedMarkerStaysBetweenItsNeighboursAndGetsNoLength) {
    ActionScript *first = addAction(21, 1000, box);
    ActionScript *middle = addAction(21, 2000, box);
    ActionScript *last = addAction(21, 3000, box);
    ASSERT_EQ(middle->getPrevious(), first);
    ASSERT_EQ(middle->getNext(), last);
    InstantActionIcon icon(&core, middle, 0);
    struct Case {
        const char *what;
        int32_t dx;
        int32_t start;
    } cases[] = {
        {"a little left", -40, 1500},
        {"before the previous action", -200, 1000},
        {"past the next action", 200, 2975},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts back at 2000 so the cases don't build on each other.
        middle->setStartTime(2000);
        // Worked: -40 px is -500 ms, giving 1500; -200 px would reach -500 and stops at the
        // previous action's 1000; +200 px would reach 4500 and stops at 2975, 25 ms short of the
        // next action at 3000.
        icon.commitDrag(c.dx, 0);
        EXPECT_EQ(middle->getStartTime(), c.start);
        // The end always equals the start: a marker keeps no length.
        EXPECT_EQ(middle->getEndTime(), c.start);
        // Row 0 puts the 16-by-16 marker at y 2..18.
        EXPECT_EQ(icon.getRect(), (platform::Rect{timeToX(c.start), 2, timeToX(c.start) + 16, 18}));
    }
}

// A marker moved by the mouse, and the move undone and redone, leave the stage as stepping to the
// current time shows it: the scene is played again from its start, so an action taken past the
// current time is no longer in force, and one brought back before it is.
TEST_F(InstantActionIconTest, AMovedMarkerShowsTheSceneAsPlayedToTheCurrentTime) {
    StudioProductionManager &manager = app->productionManager();
    ActionScript *hide = addAction(uint8_t(ActionKind::Hide), 1000, box);
    // Refreshing and stepping to 3000 plays the scene from its start, so the hide at 1000 is in
    // force.
    manager.refreshScene();
    manager.setCurrentTime(3000);
    ASSERT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0) << "hidden at 1000";
    // Dropping the history leaves the drag as the only undoable change, so undo and redo act on it
    // alone.
    ChangeManager::dropHistory();
    InstantActionIcon icon(&core, hide, 0);
    ChangeManager &changes = *ChangeManager::instance();
    const struct {
        const char *what;
        std::function<void()> step;
        int32_t start;
        bool shown;
    } steps[] = {
        {"moved past the current time", [&] { icon.commitDrag(timeToX(3500 - 1000), 0); }, 3500,
         true},
        {"the move undone", [&] { changes.undo(); }, 1000, false},
        {"the move redone", [&] { changes.redo(); }, 3500, true},
        {"moved back before it", [&] { icon.commitDrag(-timeToX(1500), 0); }, 2000, false},
    };
    // The steps run in order and build on each other: the undo undoes the first drag, and the last
    // drag starts from 3500 after the redo, -timeToX(1500) taking it to 2000.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        ASSERT_EQ(hide->getStartTime(), s.start);
        // The current time stays at 3000 through every step, so the Shown attribute alone tells
        // whether the hide is in force.
        EXPECT_EQ(manager.getCurrentTime(), 3000);
        EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown) != 0, s.shown);
        // Stepping to the same time shows the same.
        manager.refreshScene();
        manager.setCurrentTime(3000);
        EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown) != 0, s.shown);
    }
}

TEST_F(InstantActionIconTest, EachKindGetsItsEditor) {
    struct Case {
        uint8_t kind;
        InstantActionEditor editor;
        const char *call;
        const char *caption;
        const char *prompt;
    } cases[] = {
        {1, InstantActionEditor::SelectScene, "scene", "", ""},
        {2, InstantActionEditor::SelectScene, "scene", "", ""},
        {3, InstantActionEditor::SelectScene, "scene", "", ""},
        {4, InstantActionEditor::SelectScene, "scene", "", ""},
        {5, InstantActionEditor::SelectScene, "scene", "", ""},
        {21, InstantActionEditor::UrlLink, "url", "", ""},
        {22, InstantActionEditor::UrlLink, "url", "", ""},
        {31, InstantActionEditor::SetText, "text", "Set Text", "Enter new text:"},
        {32, InstantActionEditor::MultiLineText, "lines", "", ""},
        {34, InstantActionEditor::FontStyle, "style", "", ""},
        {41, InstantActionEditor::ImageName, "text", "Set Image Name", "Enter filename:"},
        {51, InstantActionEditor::ImagePrefix, "text", "Set Image Prefix", "Enter image prefix:"},
        {52, InstantActionEditor::FrameNumber, "number", "Goto Frame", "Enter frame index:"},
        {61, InstantActionEditor::AudioName, "text", "Set Audio Name", "Enter filename:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Checks the kind-to-editor mapping before running the editor through editInstantAction.
        EXPECT_EQ(instantActionEditorFor(c.kind), c.editor);
        ActionScript *action = addAction(c.kind, 0, box);
        // A new counter per iteration, detached at the end of the loop body, so each kind counts
        // only its own notices.
        ChangeCounter counter(action);
        // Only the text and number editors set caption and prompt, so they are cleared for the
        // other kinds to read back as empty.
        editors.calls.clear();
        editors.caption.clear();
        editors.prompt.clear();
        editors.answer = true;
        // OK with isNew false returns true, runs exactly one editor and sends one change notice.
        EXPECT_TRUE(editInstantAction(nullptr, *action, false));
        EXPECT_EQ(editors.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(editors.caption, c.caption);
        EXPECT_EQ(editors.prompt, c.prompt);
        EXPECT_EQ(counter.changes, 1) << "OK sends the change notice";
        // Cancel changes nothing and says so.
        editors.answer = false;
        // A cancel returns false and sends no further notice, here with isNew true.
        EXPECT_FALSE(editInstantAction(nullptr, *action, true));
        EXPECT_EQ(counter.changes, 1);
    }
    // No kind that has an editor showed a message box.
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(InstantActionIconTest, KindsWithoutAnEditorOnlyExplain) {
    struct Case {
        uint8_t kind;
        bool isNew;
        const char *caption; // "" for no box
    } cases[] = {
        {101, false, "Reset Properties"},
        {101, true, "Reset Properties"},
        {102, false, "Action Properties"},
        {110, false, "Action Properties"},
        {111, false, "Action Properties"},
        {54, false, "Action Properties"},
        {6, false, "Action Properties"},
        {102, true, ""},
        {54, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.isNew ? " new" : ""));
        ActionScript *action = addAction(c.kind, 0, box);
        ChangeCounter counter(action);
        messages->clear();
        editors.calls.clear();
        // These kinds return false without calling any editor or sending a notice.
        EXPECT_FALSE(editInstantAction(nullptr, *action, c.isNew));
        EXPECT_TRUE(editors.calls.empty());
        EXPECT_EQ(counter.changes, 0);
        if (*c.caption == '\0') {
            EXPECT_TRUE(messages->shown().empty());
            continue;
        }
        ASSERT_EQ(messages->shown().size(), 1u);
        const platform::MessageRequest &box = messages->shown()[0];
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.icon, platform::MessageIcon::Information);
        // Kind 101 explains reset in fixed text whether new or not; the other kinds show their own
        // description only when not new, and a new one shows nothing.
        if (c.kind == 101)
            EXPECT_EQ(box.text, "Reset sets all of an actor's attributes back to their original "
                                "state and stops any actions that have been triggered and are "
                                "currently being performed.");
        else
            EXPECT_EQ(box.text, action->getDescription());
    }
}

TEST_F(InstantActionIconTest, TextBoxesOfferAtMost99CharactersAndOkReplacesTheText) {
    ActionScript *action = addAction(41, 0, box);
    action->setText(std::string(150, 'x'));
    editors.typed = "picture.gif";
    EXPECT_TRUE(editInstantAction(nullptr, *action, false));
    EXPECT_EQ(editors.buffer, 100u);
    // 150 characters are offered cut to 99, one less than the buffer of 100.
    EXPECT_EQ(editors.offered, std::string(99, 'x'));
    // OK writes the typed name, and the cancel below leaves it.
    EXPECT_EQ(action->getImageName(), "picture.gif");
    editors.answer = false;
    EXPECT_FALSE(editInstantAction(nullptr, *action, false));
    EXPECT_EQ(action->getImageName(), "picture.gif");
}

TEST_F(InstantActionIconTest, TheFrameNumberRunsFrom0To255) {
    ActionScript *action = addAction(52, 0, box);
    // 200 stored through int8_t wraps to -56, yet the box is offered 200: the byte is read
    // unsigned, as getFrameStep is read back through uint8_t below.
    action->setByteArgument(static_cast<int8_t>(200));
    editors.number = 255;
    EXPECT_TRUE(editInstantAction(nullptr, *action, false));
    EXPECT_EQ(editors.offeredNumber, 200) << "the byte in decimal";
    EXPECT_EQ(editors.range, (std::vector<int32_t>{0, 255}));
    EXPECT_EQ(editors.buffer, 10u);
    EXPECT_EQ(static_cast<uint8_t>(action->getFrameStep()), 255);
    // The box's own check, and what a box that let the number through would change.
    EXPECT_FALSE(frameNumberProblem("255").has_value());
    EXPECT_FALSE(frameNumberProblem("0").has_value());
    // Above 255, negative, non-numeric and empty input all get the same range text.
    for (const char *typed : {"300", "-1", "abc", ""}) {
        SCOPED_TRACE(typed);
        const std::optional<platform::MessageRequest> problem = frameNumberProblem(typed);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->text, "Value is not in the range 0 to 255.");
    }
    // The fake answers OK with 300, skipping the box's own check; editInstantAction then returns
    // false and the frame step keeps 255.
    editors.number = 300;
    EXPECT_FALSE(editInstantAction(nullptr, *action, false));
    EXPECT_EQ(static_cast<uint8_t>(action->getFrameStep()), 255);
}

TEST_F(InstantActionIconTest, MultiLineTextIsWrappedIntoTheActionsOwnLines) {
    auto *text = new MultiLineTextActor(0, 10, 10, 300, 100);
    scene->addActor(text, scene->getMainLayer());
    ActionScript *action = addAction(32, 0, text);
    action->setLines({"old"});
    const std::vector<std::string> targetLines = text->getLines();
    editors.typed = "first\r\nsecond\r\n";
    EXPECT_TRUE(editInstantAction(nullptr, *action, false));
    // The action's current lines are offered first, "old" at position 0.
    EXPECT_EQ(editors.offered.find("old"), 0u);
    // Display lines keep their paragraph ends.
    EXPECT_EQ(action->getLines(), (std::vector<std::string>{"first\r\n", "second\r\n"}));
    // Editing the action's lines leaves the target actor's lines untouched.
    EXPECT_EQ(text->getLines(), targetLines) << "the target's own text stays";
}

TEST_F(InstantActionIconTest, FontStyleWritesTheStyleBits) {
    ActionScript *action = addAction(34, 0, box);
    action->setFontStyle(0x01);
    // 0xC2 has high bits set, and the whole byte is written, not just the low ones.
    editors.number = 0xC2;
    EXPECT_TRUE(editInstantAction(nullptr, *action, false));
    EXPECT_EQ(editors.offeredNumber, 0x01);
    EXPECT_EQ(action->getFontStyle(), 0xC2);
}

TEST_F(InstantActionIconTest, PropertiesThroughTheMarkerNeedATarget) {
    ActionScript *action = addAction(31, 0, nullptr);
    InstantActionIcon icon(&core, action, 0);
    // Without a target the properties command still reports done, shows "No Target Actor" and runs
    // no editor.
    EXPECT_EQ(icon.doCommand(&core, ScriptIcon::kPropertiesId), Icon::kCommandDone);
    EXPECT_TRUE(editors.calls.empty());
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "No Target Actor");
    action->setTarget(box);
    editors.typed = "Hello";
    // With a target the same command runs the kind-31 text editor and OK writes "Hello".
    EXPECT_EQ(icon.doCommand(&core, ScriptIcon::kPropertiesId), Icon::kCommandDone);
    EXPECT_EQ(action->getText(), "Hello");
}

} // namespace
} // namespace studio_test
