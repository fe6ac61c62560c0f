// The rules of the link and text entry dialogs without a window: which addresses and frame
// names pass, what a link action becomes, how the scene-navigation kinds map to their buttons
// and what each writes back, and how multi-line text keeps its line breaks and its size.

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "model/ObserverRef.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"
#include "sequencer/EntryText.h"
#include "sequencer/MultiLineTextForm.h"
#include "sequencer/SelectSceneForm.h"
#include "sequencer/UrlLinkForm.h"

#include "../model/ChangeCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Ends an action through its destroy() call rather than delete, and skips a null pointer;
// OwnedAction pairs it with unique_ptr so each test's actions end when they go out of scope.
struct Destroyer {
    void operator()(Subject *subject) const {
        if (subject)
            subject->destroy();
    }
};
using OwnedAction = std::unique_ptr<ActionScript, Destroyer>;

// Each call makes a fresh action, so every table row below starts from its own object and no row
// sees another row's edits.
OwnedAction makeAction(ActionKind kind) { return OwnedAction(new ActionScript(kind)); }

// A production manager whose production holds the scenes "Intro", "Menu" and "End".
class ScenesFixture : public ::testing::Test {
protected:
    // The undo history is dropped before the scenes are made, so nothing from an earlier test is
    // left in it. Inserting at -1 keeps the scenes in the order given, which the tests rely on:
    // Intro is index 0, Menu 1 and End 2.
    void SetUp() override {
        ChangeManager::dropHistory();
        production = new Production;
        for (const char *name : {"Intro", "Menu", "End"}) {
            auto *scene = new Scene(production);
            scene->setSceneName(name);
            production->insertScene(scene, -1);
        }
        // The manager is given the production only once all three scenes are in it.
        manager.setProduction(production);
    }
    // Drops whatever the test's edits added to the undo history, so the next test starts with
    // none.
    void TearDown() override { ChangeManager::dropHistory(); }

    ProductionManager manager;
    Production *production = nullptr;
};

// Keeps only each box's text, in order, so a row can compare its sequence of warnings as plain
// strings; caption, icon and modality are checked separately in the loop.
std::vector<std::string> textsOf(const std::vector<platform::MessageRequest> &boxes) {
    std::vector<std::string> texts;
    for (const platform::MessageRequest &box : boxes)
        texts.push_back(box.text);
    return texts;
}

} // namespace

// Each row applies its fields to a fresh GoToUrl action whose address is "old.htm". The address is
// counted in characters of its first line: "ééé" is six bytes yet passes, while "ab\ncdef" counts
// only "ab" and is refused. A frame name is also read from its first line, so "\r\nmain" counts as
// empty.
TEST(UrlLinkFormTest, AnAddressNeedsThreeCharactersAndATickedFrameANameEachWithItsBox) {
    const std::string kNoUrl = UrlLinkForm::kNoUrl;
    const std::string kNoFrame = UrlLinkForm::kNoFrame;
    const struct {
        const char *name;
        UrlLinkForm::Fields fields;
        std::vector<std::string> boxes;
    } rows[] = {
        {"two characters are refused", {"ab", false, ""}, {kNoUrl}},
        {"three characters pass", {"abc", false, ""}, {}},
        {"three accented characters pass", {"\xc3\xa9\xc3\xa9\xc3\xa9", false, ""}, {}},
        {"only the first line counts", {"ab\ncdef", false, ""}, {kNoUrl}},
        {"a ticked frame needs a name", {"page.htm", true, ""}, {kNoFrame}},
        {"a frame name on its second line is none", {"page.htm", true, "\r\nmain"}, {kNoFrame}},
        {"both wrong: the address's box first", {"", true, ""}, {kNoUrl, kNoFrame}},
        {"an unticked frame needs no name", {"page.htm", false, ""}, {}},
        {"a ticked frame with a name", {"page.htm", true, "_blank"}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        OwnedAction action = makeAction(ActionKind::GoToUrl);
        action->setUrl("old.htm");
        ChangeCounter counter(action.get());
        // apply hands back the boxes it would show instead of showing them, so the test can read
        // them.
        const std::vector<platform::MessageRequest> boxes = UrlLinkForm::apply(row.fields, *action);
        EXPECT_EQ(textsOf(boxes), row.boxes);
        for (const platform::MessageRequest &box : boxes) {
            EXPECT_EQ(box.caption, "Kivo");
            EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
            EXPECT_TRUE(box.taskModal);
        }
        // A row is taken only when it expects no box: then the address is written and one change
        // is counted, while a refused row leaves "old.htm" and counts none.
        const bool taken = row.boxes.empty();
        EXPECT_EQ(action->getUrl(), taken ? row.fields.url : "old.htm");
        EXPECT_EQ(counter.changes, taken ? 1 : 0);
    }
}

// fieldsFor fills the form from a framed link. Unticking the box turns the action into a plain
// GoToUrl but writes nothing to its frame name, so "ignored" is dropped and "side" stays.
TEST(UrlLinkFormTest, TheFrameBoxDecidesTheKindAndAnUntickedBoxKeepsTheOldName) {
    OwnedAction action = makeAction(ActionKind::GoToUrlInFrame);
    action->setUrl("http://www.example.com/");
    action->setFrameName("side");
    UrlLinkForm::Fields shown = UrlLinkForm::fieldsFor(*action);
    EXPECT_TRUE(shown.inFrame);
    EXPECT_EQ(shown.frameName, "side");
    EXPECT_EQ(shown.url, "http://www.example.com/");

    shown.inFrame = false;
    shown.frameName = "ignored";
    EXPECT_TRUE(UrlLinkForm::apply(shown, *action).empty());
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToUrl));
    EXPECT_EQ(action->getFrameName(), "side") << "an unticked box leaves the stored name";

    // A plain link shows no frame name, even one it still stores.
    const UrlLinkForm::Fields plain = UrlLinkForm::fieldsFor(*action);
    EXPECT_FALSE(plain.inFrame);
    EXPECT_EQ(plain.frameName, "");

    // The fields are address, ticked box and frame name. A 1200-character address and a
    // 1000-character name pass without a box, and each is cut to 999 characters.
    UrlLinkForm::Fields framed{std::string(1200, 'u'), true, std::string(1000, 'f')};
    EXPECT_TRUE(UrlLinkForm::apply(framed, *action).empty());
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToUrlInFrame));
    EXPECT_EQ(action->getUrl().size(), 999u);
    EXPECT_EQ(action->getFrameName().size(), 999u);
}

// The limit counts bytes, so the one-byte accented letter counts once. A cut at 3 in "ab\r\ncd"
// would fall between CR and LF, so it goes back to 2; a limit of 4 keeps the whole break.
TEST(EntryTextTest, CutsCountOneByteACharacterAndNeverSplitALineBreak) {
    const struct {
        const char *name;
        std::string text;
        size_t limit;
        std::string expected;
    } rows[] = {
        {"short text stays", "abc", 5, "abc"},
        {"plain cut", "abcdef", 4, "abcd"},
        {"an accented letter is one byte", "caf\xe9s", 4, "caf\xe9"},
        {"between CR and LF", "ab\r\ncd", 3, "ab"},
        {"after a whole line break", "ab\r\ncd", 4, "ab\r\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cutEntryText(row.text, row.limit), row.expected);
    }
}

// Button ids 101 to 107 stand for the five navigation kinds. A kind outside them, here GoToUrl,
// maps to 0, and 0 maps back to kind 0 rather than to GoToUrl. Only 107 enables the scene list and
// only 104 the rewind field.
TEST_F(ScenesFixture, EachNavigationKindHasItsButtonAndOtherKindsNone) {
    const struct {
        ActionKind kind;
        int32_t choice;
    } rows[] = {
        {ActionKind::GoToScene, 107},     {ActionKind::NextScene, 101},
        {ActionKind::PreviousScene, 102}, {ActionKind::Rewind, 104},
        {ActionKind::GoBack, 103},        {ActionKind::GoToUrl, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(SelectSceneForm::choiceFor(static_cast<uint8_t>(row.kind)), row.choice);
        EXPECT_EQ(SelectSceneForm::kindFor(row.choice),
                  row.choice ? static_cast<uint8_t>(row.kind) : 0);
        EXPECT_EQ(SelectSceneForm::sceneListEnabled(row.choice), row.choice == 107);
        EXPECT_EQ(SelectSceneForm::rewindEnabled(row.choice), row.choice == 104);
    }
}

// Scene names come in production order. The GoToScene choice is 107, and the selection is the
// destination's index, 2 for End. A non-rewind action shows "0" as its rewind text.
TEST_F(ScenesFixture, TheListNamesEverySceneInOrderAndSelectsTheDestinationOrTheFirst) {
    OwnedAction toEnd = makeAction(ActionKind::GoToScene);
    toEnd->setDestinationSceneIndex(2);
    SelectSceneForm::Fields fields = SelectSceneForm::fieldsFor(*toEnd, production);
    EXPECT_EQ(fields.scenes, (std::vector<std::string>{"Intro", "Menu", "End"}));
    EXPECT_EQ(fields.choice, 107);
    EXPECT_EQ(fields.sceneSelection, 2);
    EXPECT_EQ(fields.rewindText, "0");

    // A destination that is no longer a scene of the production (taken out and destroyed)
    // shows the first scene.
    production->removeScene(production->sceneAt(2));
    EXPECT_EQ(SelectSceneForm::fieldsFor(*toEnd, production).sceneSelection, 0);
    // Clears the action's pointer to the removed scene before the action is ended at the close of
    // the test.
    toEnd->setDestinationScene(nullptr);

    OwnedAction next = makeAction(ActionKind::NextScene);
    fields = SelectSceneForm::fieldsFor(*next, production);
    EXPECT_EQ(fields.choice, 101);
    EXPECT_EQ(fields.sceneSelection, 0);
    // A null production gives an empty scene list.
    EXPECT_TRUE(SelectSceneForm::fieldsFor(*next, nullptr).scenes.empty());
}

// apply takes the choice, the selected scene index, the rewind text and the action. The rewind
// text from fieldsFor is fed back unchanged, so a rewind keeps its 2500, and a GoBack turned into
// a rewind gets the "0" it showed.
TEST_F(ScenesFixture, OkWritesTheKindTheSceneOrTheRewindTimeTheActionHad) {
    OwnedAction action = makeAction(ActionKind::Rewind);
    action->setRewindTime(2500);
    SelectSceneForm::Fields fields = SelectSceneForm::fieldsFor(*action, production);
    EXPECT_EQ(fields.rewindText, "2500");
    ChangeCounter counter(action.get());

    // Still rewinding: the hidden field gives back the time it showed.
    SelectSceneForm::apply(fields.choice, fields.sceneSelection, fields.rewindText, *action);
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::Rewind));
    EXPECT_EQ(action->getRewindTime(), 2500);
    // apply counts one change here even though the kind and time it writes equal the old ones.
    EXPECT_EQ(counter.changes, 1);

    // To a chosen scene.
    SelectSceneForm::apply(107, 1, fields.rewindText, *action);
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToScene));
    // Selection 1 is looked up in the production, giving Menu.
    EXPECT_EQ(action->getDestinationScene(), production->sceneAt(1));

    // Another kind made a rewind writes the 0 it showed.
    OwnedAction back = makeAction(ActionKind::GoBack);
    fields = SelectSceneForm::fieldsFor(*back, production);
    SelectSceneForm::apply(104, fields.sceneSelection, fields.rewindText, *back);
    EXPECT_EQ(back->getActionKind(), static_cast<uint8_t>(ActionKind::Rewind));
    EXPECT_EQ(back->getRewindTime(), 0);

    // A rewind field that is not a number reads as 0; no button on gives kind 0.
    SelectSceneForm::apply(104, 0, "soon", *back);
    EXPECT_EQ(back->getRewindTime(), 0);
    SelectSceneForm::apply(0, 0, "0", *back);
    EXPECT_EQ(back->getActionKind(), 0);
}

// toEdit turns each CR LF pair into LF, and fromEdit turns each lone LF back into CR LF while
// leaving whole pairs as they are. The stored text is cut to 39998 bytes by the cutEntryText rule:
// 39997 x's plus "\nyz" become 40001 bytes with CR LF, and a cut at 39998 would fall between CR
// and LF, so only 39997 are kept.
TEST(MultiLineTextFormTest, LineBreaksBecomeBothMarksAndTheTextIsCutToItsBuffer) {
    const struct {
        const char *name;
        std::string stored;
        std::string shown;
    } rows[] = {
        {"empty", "", ""},
        {"one line", "Hello", "Hello"},
        {"paragraphs", "One\r\nTwo\r\n\r\nThree", "One\nTwo\n\nThree"},
        {"ends with a break", "Last\r\n", "Last\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MultiLineTextForm::toEdit(row.stored), row.shown);
        EXPECT_EQ(MultiLineTextForm::fromEdit(row.shown), row.stored);
    }
    // Marks that are already whole stay whole.
    EXPECT_EQ(MultiLineTextForm::fromEdit("a\r\nb\nc"), "a\r\nb\r\nc");

    const std::string longText = std::string(39997, 'x') + "\nyz";
    const std::string kept = MultiLineTextForm::fromEdit(longText);
    EXPECT_EQ(kept.size(), 39997u) << "a cut never leaves half a line break";
    EXPECT_EQ(MultiLineTextForm::fromEdit(std::string(50000, 'x')).size(), 39998u);
}
