// The target selection dialog without a window: which elements each use lists and at what
// depth, which choices it refuses, showing and hiding, and how an entry is drawn.

#include "../studio/StudioTestSupport.h"

#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/SelectTargetForm.h"
#include "studio/StudioProductionManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace studio_test {
namespace {

struct ActionDestroyer {
    void operator()(ActionScript *action) const { action->destroy(); }
};
using Action = std::unique_ptr<ActionScript, ActionDestroyer>;

// Only a text actor takes this kind of action; the scene, the layers and the rectangles do not.
constexpr uint8_t kSetTextKind = 31;
// Any element takes a Show action, the scene too.
constexpr uint8_t kShowKind = 110;

using Listed = std::vector<std::pair<DesignElement *, int16_t>>;

Listed listed(const SelectTargetForm &form) {
    Listed out;
    for (const SelectTargetForm::Entry &entry : form.entries())
        out.emplace_back(entry.element, entry.depth);
    return out;
}

// A scene with its main layer holding a rectangle, a text and a group of one rectangle.
class TargetSelectionTest : public StudioFixture {
protected:
    TargetSelectionTest() {
        scene = app->productionManager().getCurrentScene();
        layer = scene->getMainLayer();
        box = new RectangleActor(0xFF0000, 10, 20, 30, 40);
        box->setName("box");
        scene->addActor(box, layer);
        text = new TextActor("hello", 0x000000, 50, 60, 70, 20);
        text->setName("text");
        scene->addActor(text, layer);
        group = new ActorGroup;
        group->setName("group");
        member = new RectangleActor(0x00FF00, 100, 100, 10, 10);
        group->appendChild(member);
        scene->addActor(group, layer);
    }

    Scene *scene = nullptr;
    Layer *layer = nullptr;
    RectangleActor *box = nullptr;
    TextActor *text = nullptr;
    ActorGroup *group = nullptr;
    RectangleActor *member = nullptr;
};

TEST_F(TargetSelectionTest, EachUseListsTheSceneItsLayersAndTheirActors) {
    // Only the main layer: the other layers of the scene would make the table depend on the
    // default production.
    ASSERT_EQ(scene->getChildren(), (std::vector<Actor *>{layer}));
    Action setText(new ActionScript(kSetTextKind));
    Action show(new ActionScript(kShowKind));
    struct Row {
        const char *name;
        SelectTargetMode mode;
        ActionScript *script;
        Listed expected;
    };
    const Row rows[] = {
        {"stage manager: everything, the group's member not on its own",
         SelectTargetMode::StageManager,
         nullptr,
         {{scene, 0}, {layer, 1}, {box, 2}, {text, 2}, {group, 2}}},
        {"trigger actor: every actor; the scene refuses the action, so all move up",
         SelectTargetMode::TriggerActor,
         setText.get(),
         {{layer, 0}, {box, 1}, {text, 1}, {group, 1}}},
        {"target actor: only what takes the action, and the layer all the same",
         SelectTargetMode::TargetActor,
         setText.get(),
         {{layer, 0}, {text, 1}}},
        {"target actor of an action the scene takes",
         SelectTargetMode::TargetActor,
         show.get(),
         {{scene, 0}, {layer, 1}, {box, 2}, {text, 2}, {group, 2}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SelectTargetForm form(scene, text, row.mode, row.script);
        EXPECT_EQ(listed(form), row.expected);
        int expectedIndex = -1;
        for (size_t i = 0; i < row.expected.size(); ++i)
            if (row.expected[i].first == text)
                expectedIndex = static_cast<int>(i);
        EXPECT_EQ(form.selectedIndex(), expectedIndex);
        EXPECT_EQ(form.selection(), text);
    }
}

TEST_F(TargetSelectionTest, CaptionsAndPromptsFollowTheUse) {
    EXPECT_EQ(SelectTargetForm::captionFor(SelectTargetMode::TriggerActor), "Select Trigger Actor");
    EXPECT_EQ(SelectTargetForm::captionFor(SelectTargetMode::StageManager), "Stage Manager");
    EXPECT_EQ(SelectTargetForm::captionFor(SelectTargetMode::TargetActor), "Select Target Actor");
    EXPECT_EQ(SelectTargetForm::promptFor(SelectTargetMode::TargetActor),
              "Select the actor that will be affected by the current action. This actor is known "
              "as the \"target\".");
    EXPECT_EQ(SelectTargetForm::promptFor(SelectTargetMode::TriggerActor),
              "Select the actor to trigger this action. For example if the event is 'mouse "
              "clicked' the action will be triggered when this actor is clicked.");
    EXPECT_EQ(SelectTargetForm::promptFor(SelectTargetMode::StageManager),
              "Select the actor that you want to become the current actor. The actions displayed "
              "in the sequencer window will be those associated with the current actor.");
}

// A target that cannot take the action is refused with the warning, and the element chosen
// before stays chosen (none when there was none); the other uses take anything.
TEST_F(TargetSelectionTest, ARefusedTargetBringsThePreviousChoiceBack) {
    Action setText(new ActionScript(kSetTextKind));
    SelectTargetForm target(scene, text, SelectTargetMode::TargetActor, setText.get());
    ASSERT_EQ(target.selectedIndex(), 1);
    const std::optional<platform::MessageRequest> refusal = target.choose(0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->caption, "Invalid selection");
    EXPECT_EQ(refusal->icon, platform::MessageIcon::Warning);
    EXPECT_EQ(refusal->text.rfind("The actor that you have selected is not a valid target for "
                                  "this action.\n\nPlease choose",
                                  0),
              0u);
    EXPECT_NE(refusal->text.find("pressing Close and then:\n\n1. Select the actor that owns the "
                                 "action\n2. Choose the event"),
              std::string::npos);
    EXPECT_EQ(target.selection(), text);
    EXPECT_EQ(target.selectedIndex(), 1);

    SelectTargetForm none(scene, nullptr, SelectTargetMode::TargetActor, setText.get());
    EXPECT_EQ(none.selectedIndex(), -1);
    EXPECT_TRUE(none.choose(0));
    EXPECT_EQ(none.selection(), nullptr);
    EXPECT_EQ(none.selectedIndex(), -1);
    EXPECT_FALSE(none.choose(1));
    EXPECT_EQ(none.selection(), text);

    SelectTargetForm trigger(scene, text, SelectTargetMode::TriggerActor, setText.get());
    EXPECT_FALSE(trigger.choose(0));
    EXPECT_EQ(trigger.selection(), layer);
    EXPECT_FALSE(trigger.choose(1));
    EXPECT_EQ(trigger.selection(), box);
}

TEST_F(TargetSelectionTest, ShowAndHideActAtOnceButNeverOnTheSceneOrNothing) {
    SelectTargetForm form(scene, box, SelectTargetMode::StageManager, nullptr);
    const std::optional<platform::MessageRequest> nothing = form.showEntry(-1, false);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->text, "Select an item and try again.");
    EXPECT_EQ(nothing->caption, "No actor selected");
    const std::optional<platform::MessageRequest> onScene = form.showEntry(0, false);
    ASSERT_TRUE(onScene);
    EXPECT_EQ(onScene->text, "The scene is not a valid item for this operation.");
    EXPECT_EQ(onScene->caption, "Scene not allowed");
    EXPECT_TRUE(scene->isVisible());

    EXPECT_FALSE(form.showEntry(2, false));
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(form.showEntry(2, true));
    EXPECT_TRUE(box->isVisible());

    // Hide All goes through the layers to every actor, the group's member too.
    form.showAll(false);
    for (DesignElement *element : std::vector<DesignElement *>{layer, box, text, group, member}) {
        SCOPED_TRACE(element->getName());
        EXPECT_FALSE(element->isVisible());
    }
    form.showAll(true);
    EXPECT_TRUE(member->isVisible());
    EXPECT_TRUE(box->isVisible());
}

TEST_F(TargetSelectionTest, ConnectorsCloseABranchAtItsLastEntry) {
    SelectTargetForm form(scene, nullptr, SelectTargetMode::StageManager, nullptr);
    // scene 0, layer 1, box 2, text 2, group 2
    EXPECT_EQ(form.connectorAt(0), 0);
    EXPECT_EQ(form.connectorAt(1), SelectTargetForm::kIconLastBranch); // next one deeper
    EXPECT_EQ(form.connectorAt(2), SelectTargetForm::kIconBranch);
    EXPECT_EQ(form.connectorAt(3), SelectTargetForm::kIconBranch);
    EXPECT_EQ(form.connectorAt(4), SelectTargetForm::kIconLastBranch); // the last entry
    EXPECT_EQ(form.connectorAt(5), 0);
}

// A selected hidden actor two levels down: highlight behind it, the struck-through eye, the
// branch line before its thumbnail box; the scene shows its picture in its own box.
TEST_F(TargetSelectionTest, AnEntryShowsItsVisibilityBranchAndPlace) {
    box->setVisible(false);
    SelectTargetForm form(scene, box, SelectTargetMode::StageManager, nullptr);
    const platform::Rect item{0, 0, 400, SelectTargetForm::kItemHeight};
    platform::Canvas canvas(400, SelectTargetForm::kItemHeight, 0x123456);
    form.paintEntry(canvas, item, 2, true);
    const uint32_t highlight = platform::systemColor(platform::kColorHighlight);
    EXPECT_EQ(canvas.pixelAt(399, 1), highlight);
    // The eye's pupil, then the red bar across it.
    EXPECT_EQ(canvas.pixelAt(3 + 14, 18), 0x000000u);
    EXPECT_EQ(canvas.pixelAt(3 + 6, 6), platform::rgb(0xD0, 0, 0));
    // The thumbnail box starts at 3 + 32 + 3 + 2 * 50 = 138; the branch line runs down at
    // 138 - 43 + 16 through the whole row.
    const platform::Rect box2 = SelectTargetForm::thumbnailBox(item, 2);
    EXPECT_EQ(box2.left, 138);
    EXPECT_EQ(box2.top, 3);
    EXPECT_EQ(box2.bottom, SelectTargetForm::kItemHeight - 3);
    const uint32_t grey = platform::rgb(0x80, 0x80, 0x80);
    EXPECT_EQ(canvas.pixelAt(111, 1), grey);
    EXPECT_EQ(canvas.pixelAt(111, 30), grey);
    EXPECT_EQ(canvas.pixelAt(125, 16), grey);

    platform::Canvas visible(400, SelectTargetForm::kItemHeight, 0x123456);
    form.paintEntry(visible, item, 0, false);
    EXPECT_EQ(visible.pixelAt(399, 1), platform::systemColor(platform::kColorWindow));
    EXPECT_NE(visible.pixelAt(3 + 6, 6), platform::rgb(0xD0, 0, 0));
    // The scene's film picture in the middle of its box (38 .. 88).
    EXPECT_EQ(visible.pixelAt(38 + 9 + 4, 2 + 8), platform::rgb(0x30, 0x30, 0x30));
}

// An actor's entry reads as one: its name and its description lie close together in the middle
// of the row, and the row's free height goes above and below them, between the entry and its
// neighbours. Read from the pixels of the text band, where only the two lines are inked.
TEST_F(TargetSelectionTest, AnActorsNameAndDescriptionStandTogetherInTheMiddleOfItsRow) {
    SelectTargetForm form(scene, nullptr, SelectTargetMode::StageManager, nullptr);
    const platform::Rect item{0, 0, 600, SelectTargetForm::kItemHeight};
    const uint32_t background = platform::systemColor(platform::kColorWindow);
    platform::Canvas canvas(600, SelectTargetForm::kItemHeight, background);
    form.paintEntry(canvas, item, 2, false); // the box
    const int32_t textLeft = SelectTargetForm::thumbnailBox(item, 2).right + 3;
    std::vector<bool> inked;
    for (int32_t y = 0; y < item.height(); ++y) {
        bool any = false;
        for (int32_t x = textLeft; x < item.right && !any; ++x)
            any = canvas.pixelAt(x, y) != background;
        inked.push_back(any);
    }
    const auto first = std::find(inked.begin(), inked.end(), true);
    ASSERT_NE(first, inked.end()) << "no text drawn";
    const int32_t top = int32_t(first - inked.begin());
    const int32_t bottom = int32_t(
        inked.size() - 1 - (std::find(inked.rbegin(), inked.rend(), true) - inked.rbegin()));
    // The widest run of blank rows between the first and the last inked row: between the lines.
    int32_t between = 0;
    for (int32_t y = top, run = 0; y <= bottom; ++y) {
        run = inked[size_t(y)] ? 0 : run + 1;
        between = std::max(between, run);
    }
    const int32_t above = top;
    const int32_t below = item.height() - 1 - bottom;
    SCOPED_TRACE("ink from " + std::to_string(top) + " to " + std::to_string(bottom) +
                 ", blank between " + std::to_string(between));
    EXPECT_GT(between, 0) << "two lines";
    EXPECT_LT(between, above + below)
        << "the lines stand closer to each other than to the rows around";
    EXPECT_GE(above, 2);
    EXPECT_GE(below, 2);
}

} // namespace
} // namespace studio_test
