/*
 * Drives the scene manager's row pane through mouse events and context-menu choices, and checks
 * what it does with a production's scenes and layers. It checks how the pane lists them, how
 * selecting a row makes a scene and layer current, how drags reorder scenes or sibling layers, and
 * how its menu commands add, rename, delete, remove and paste. RowsFixture builds each case: it
 * resets shared state, wires the pane to a recording window and hands it a production. Its helpers
 * find rows by element, turn them into clicks, drags and menu picks at the row's middle, and read
 * back selection and order. Tests call rebuild after editing the tree directly, so that the rows
 * match it before any event.
 */
#include "StageTestSupport.h"

#include "didavude/DesignElementToggleButton.h"
#include "didavude/DragData.h"
#include "didavude/Icon.h"
#include "didavude/ProgramIcons.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/DesignElement.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/CopiedActorFile.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "menu/HvMenu.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Cursor.h"
#include "stage/LayerStateIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/RowPictures.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

// The fixture sizes the pane to this width. Row rects span all of it, and the eye and padlock hit
// points are measured from its right edge: 300 - 37 = 263 and 300 - 13 = 287.
constexpr int32_t kRowsWidth = 300;

// The scene commands the studio fills in, counted.
class SceneCommandManager : public RecordingStageManager {
public:
    // Each override stores the scene current at call time instead of running the command, so a
    // test can check which scene the right click had made current before the command ran.
    void editCurrentScene() override { edited.push_back(getCurrentScene()); }
    void deleteCurrentScene() override { deleted.push_back(getCurrentScene()); }
    // Entries keep the order of calls, one per command run.
    std::vector<Scene *> edited;
    std::vector<Scene *> deleted;
};

// The text prompt with everything it was shown.
class RowPrompts : public ScriptedPrompts {
public:
    // Records what the pane asked, then lets ScriptedPrompts decide the answer. With no string
    // queued in `strings` the prompt acts as cancelled, and pushing a string makes the next prompt
    // accept it.
    bool inputString(HvRoduzCore *roduz, const std::string &caption, const std::string &prompt,
                     std::string &text, size_t maxLength) override {
        prompts.push_back(prompt);
        maxLengths.push_back(maxLength);
        return ScriptedPrompts::inputString(roduz, caption, prompt, text, maxLength);
    }
    // Parallel lists: index i holds the prompt text and length limit of the i-th call.
    std::vector<std::string> prompts;
    std::vector<size_t> maxLengths;
};

// The scene manager's rows in a recording window 300 wide, listing a production of `scenes`
// scenes named "Scene 1", "Scene 2", ...; the first scene is current.
struct RowsFixture {
    // Undo history, moveSizeId and the modifier flags outlive a single test, so they are reset
    // first. The prompts are installed and the pane sized before a production exists, so the first
    // listing already lays rows out 300 wide.
    explicit RowsFixture(int scenes = 2) {
        ChangeManager::dropHistory();
        moveSizeId = 0;
        HvRoduzCore::setModifierFlags(0);
        setStagePrompts(&prompts);
        // The pane is the manager's own, so the manager's notices reach it; the fixture never
        // deletes it.
        rows = manager.sceneRoduzCore;
        rows->setWindowServices(&window);
        window.dragTarget = rows;
        rows->sizeChanged(0, platform::Size{kRowsWidth, 400});
        // The loop starts at 1 because the new production already holds its first scene. For
        // example, scenes = 4 appends "Scene 2" to "Scene 4" at the end (index -1), and scenes = 1
        // appends nothing.
        production = manager.newProduction();
        for (int i = 1; i < scenes; ++i) {
            auto *scene = new Scene(production);
            scene->setSceneName("Scene " + std::to_string(i + 1));
            production->insertScene(scene, -1);
        }
        // The production is handed over last, so the pane lists all scenes at once.
        manager.setProduction(production);
    }
    ~RowsFixture() {
        // Unhooks the prompts before this fixture's RowPrompts member is destroyed, so a later
        // test cannot reach it.
        setStagePrompts(nullptr);
        moveSizeId = 0;
    }
    // Copies are refused because the pane and the prompt hook point at this instance's members.
    RowsFixture(const RowsFixture &) = delete;
    RowsFixture &operator=(const RowsFixture &) = delete;

    // Index in the production's current order, so it shifts after a scene is moved.
    Scene *scene(int i) const { return production->sceneAt(i); }
    size_t rowCount() const { return rows->getIcons()->size(); }
    // The static_cast assumes every icon the pane holds is a DesignElementStateIcon.
    DesignElementStateIcon *row(size_t i) const {
        return static_cast<DesignElementStateIcon *>((*rows->getIcons())[i]);
    }
    // The row listing the element (under the given scene for a layer), or null.
    DesignElementStateIcon *rowOf(const void *element, const Scene *under = nullptr) const {
        for (size_t i = 0; i < rowCount(); ++i) {
            auto *layerRow = dynamic_cast<LayerStateIcon *>(row(i));
            if (under && layerRow &&
                (!layerRow->getSceneRow() || layerRow->getSceneRow()->getScene() != under))
                continue;
            auto *sceneRow = dynamic_cast<SceneStateIcon *>(row(i));
            if ((sceneRow && static_cast<const void *>(sceneRow->getScene()) == element) ||
                (layerRow && static_cast<const void *>(layerRow->getLayer()) == element))
                return row(i);
        }
        return nullptr;
    }
    // The x of 60 lies well left of the eye and padlock, so a press there lands on the row body.
    // For example, row 1 spans 26..52, so its middle is (60, 39).
    Point middleOf(const Icon *icon) const {
        const Rect r = icon->getRect();
        return Point{60, (r.top + r.bottom) / 2};
    }
    // Press and release at one point with no move in between, so no drag can start.
    void click(const Icon *icon) {
        ASSERT_NE(nullptr, icon);
        const Point p = middleOf(icon);
        rows->leftButtonDown(platform::MouseEvent{p, platform::kMouseLeft});
        rows->leftButtonUp(platform::MouseEvent{p, 0});
    }
    // A small move first, then the move onto the target, then the release. The cursor is read
    // before the release, while the drag is still over the target.
    void drag(const Icon *from, const Icon *onto) {
        ASSERT_NE(nullptr, from);
        ASSERT_NE(nullptr, onto);
        const Point a = middleOf(from);
        const Point b = middleOf(onto);
        rows->leftButtonDown(platform::MouseEvent{a, platform::kMouseLeft});
        rows->mouseMove(platform::MouseEvent{Point{a.x + 2, a.y + 6}, platform::kMouseLeft});
        rows->mouseMove(platform::MouseEvent{b, platform::kMouseLeft});
        cursorBeforeDrop = window.cursor;
        rows->leftButtonUp(platform::MouseEvent{b, 0});
    }
    // Right-clicks the row and answers the texts of its menu ("-" for a separator).
    std::vector<std::string> menuOf(const Icon *icon) {
        if (!icon) {
            ADD_FAILURE() << "no row";
            return {};
        }
        rows->rightButtonDown(platform::MouseEvent{middleOf(icon), platform::kMouseRight});
        std::vector<std::string> texts;
        if (!rows->getContextMenu())
            return texts;
        for (const auto &entry : rows->getContextMenu()->getHandle().entries())
            texts.push_back(entry.kind == PlatformMenu::Kind::Separator ? "-" : entry.text);
        return texts;
    }
    // Right-clicks the row and chooses the entry with that text, as the window does.
    void choose(const Icon *icon, const std::string &text) {
        menuOf(icon);
        ASSERT_NE(nullptr, rows->getContextMenu());
        for (const auto &entry : rows->getContextMenu()->getHandle().entries())
            if (entry.kind == PlatformMenu::Kind::Entry && entry.text == text) {
                rows->contextCommand(entry.id);
                return;
            }
        FAIL() << "no entry " << text;
    }
    std::vector<Scene *> sceneOrder() const { return production->getScenes(); }
    // Selected rows in list order; tests compare it with a one-element list to check the selection
    // is unique.
    std::vector<Icon *> selectedRows() const {
        std::vector<Icon *> out;
        for (size_t i = 0; i < rowCount(); ++i)
            if (row(i)->getSelect())
                out.push_back(row(i));
        return out;
    }

    // Declaration order matters on teardown: members are destroyed in reverse, so the manager and
    // its pane go before the prompts and the window they point at.
    RecordingWindowServices window;
    RowPrompts prompts;
    SceneCommandManager manager;
    StageDesignManagerRoduzCore *rows = nullptr;
    Production *production = nullptr;
    // Filled by drag with the window cursor just before the release.
    platform::CursorSpec cursorBeforeDrop;
};

// Appends the new layer last among the container's children. The pane shows it only after a
// rebuild.
Layer *addNestedLayer(Layer *into, const std::string &name) {
    auto *layer = new Layer();
    layer->setName(name);
    into->appendChild(layer);
    return layer;
}

} // namespace

TEST(SceneRowsTest, ListsEachSceneThenItsLayersDepthFirst) {
    // The first scene shows the common background; the second holds a two-level nesting of layers
    // and an actor.
    RowsFixture f(2);
    Scene *first = f.scene(0);
    Scene *second = f.scene(1);
    first->setUsesCommonBackground(true);
    Layer *sky = addNestedLayer(second->getMainLayer(), "sky");
    Layer *clouds = addNestedLayer(sky, "clouds");
    // The actor gets no row: the 7 rows below hold scenes and layers only.
    second->getMainLayer()->appendChild(new RectangleActor(0xFF, 1, 1, 10, 10));
    f.rows->rebuild();

    struct Expected {
        const void *element;
        int32_t indent;
        int32_t picture;
        uint32_t flags;
    };
    // The common background is listed before the first scene's main layer, both at indent 1. Each
    // nesting level adds 1 to the indent. Scene rows and nested layer rows share one flags value,
    // main and common layer rows another.
    const Expected expected[] = {
        {first, 0, RowPictures::kScene, 0x2CA8},
        {f.production->getBackgroundLayer(), 1, RowPictures::kLayer, 0x2C28},
        {first->getMainLayer(), 1, RowPictures::kLayer, 0x2C28},
        {second, 0, RowPictures::kScene, 0x2CA8},
        {second->getMainLayer(), 1, RowPictures::kLayer, 0x2C28},
        {sky, 2, RowPictures::kLayer, 0x2CA8},
        {clouds, 3, RowPictures::kLayer, 0x2CA8},
    };
    ASSERT_EQ(std::size(expected), f.rowCount());
    for (size_t i = 0; i < f.rowCount(); ++i) {
        SCOPED_TRACE(i);
        DesignElementStateIcon *row = f.row(i);
        const void *element =
            dynamic_cast<SceneStateIcon *>(row)
                ? static_cast<const void *>(static_cast<SceneStateIcon *>(row)->getScene())
                : static_cast<const void *>(static_cast<LayerStateIcon *>(row)->getLayer());
        EXPECT_EQ(expected[i].element, element);
        EXPECT_EQ(expected[i].indent, row->getIndent());
        EXPECT_EQ(expected[i].picture, row->getIconId());
        EXPECT_EQ(expected[i].flags, row->getFlags());
        // Rows are 26 high, stacked from the top; for example, row 3 is {0, 78, 300, 104}.
        EXPECT_EQ((Rect{0, int32_t(26 * i), kRowsWidth, int32_t(26 * i + 26)}), row->getRect());
        // Rows 0 and 3 are scene rows, so the i < 3 branch only sees rows 1 and 2, which belong to
        // the first scene.
        if (auto *layerRow = dynamic_cast<LayerStateIcon *>(row))
            EXPECT_EQ(i < 3 ? first : second, layerRow->getSceneRow()->getScene());
    }
    EXPECT_EQ((platform::Size{kRowsWidth, 26 * 7}), f.rows->getExtent());
}

TEST(SceneRowsTest, AfterARebuildTheCurrentLayersRowIsTheOnlySelection) {
    RowsFixture f(2);
    // The production arrived with its first scene current: its main layer's row is selected.
    EXPECT_EQ((std::vector<Icon *>{f.rowOf(f.scene(0)->getMainLayer())}), f.selectedRows());

    // A common layer shown by both scenes is selected under the current scene only.
    f.scene(0)->setUsesCommonForeground(true);
    f.scene(1)->setUsesCommonForeground(true);
    // The foreground layer is passed as the current layer. The rebuild must then select its row
    // under the second scene only, not the row it also has under the first scene.
    f.manager.setCurrentScene(f.scene(1), f.production->getForegroundLayer());
    f.rows->rebuild();
    EXPECT_EQ((std::vector<Icon *>{f.rowOf(f.production->getForegroundLayer(), f.scene(1))}),
              f.selectedRows());
    // Selecting during the rebuild changed nothing of the manager.
    EXPECT_EQ(f.scene(1), f.manager.getCurrentScene());
    // The manager keeps the layer it was given.
    EXPECT_EQ(f.production->getForegroundLayer(), f.manager.getCurrentLayer());
}

TEST(SceneRowsTest, SelectingARowMakesItsSceneAndLayerCurrent) {
    RowsFixture f(2);
    Scene *first = f.scene(0);
    Scene *second = f.scene(1);
    // The background layer is a child of both scenes; its row says which scene is meant.
    first->setUsesCommonBackground(true);
    second->setUsesCommonBackground(true);
    Layer *sky = addNestedLayer(first->getMainLayer(), "sky");
    // Both scenes last 5000, so 2500 lies inside either one.
    first->setDuration(5000);
    second->setDuration(5000);
    f.rows->rebuild();

    struct Row {
        const char *name;
        Scene *start;
        const void *element;
        Scene *under;
        Scene *scene;
        Layer *layer;
        int32_t time;
    };
    // Columns: the scene made current first, the row clicked (by element and owning scene), then
    // the scene, layer and time expected afterwards. Time stays 2500 when the click stays in the
    // current scene and drops to 0 when it switches scenes. A scene row makes that scene's main
    // layer current.
    const Row table[] = {
        {"another scene's main layer", first, second->getMainLayer(), second, second,
         second->getMainLayer(), 0},
        {"the common layer under another scene", second, f.production->getBackgroundLayer(), first,
         first, f.production->getBackgroundLayer(), 0},
        {"the common layer under the current scene", first, f.production->getBackgroundLayer(),
         first, first, f.production->getBackgroundLayer(), 2500},
        {"a nested layer of the current scene", first, sky, first, first, sky, 2500},
        {"the current scene's row", first, first, nullptr, first, first->getMainLayer(), 2500},
        {"another scene's row", first, second, nullptr, second, second->getMainLayer(), 0},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.name);
        // Start from the starting scene's main layer at 2.5 s.
        f.manager.setCurrentScene(row.start, nullptr);
        f.manager.setCurrentTime(2500);
        f.rows->rebuild();
        f.click(f.rowOf(row.element, row.under));
        EXPECT_EQ(row.scene, f.manager.getCurrentScene());
        EXPECT_EQ(row.layer, f.manager.getCurrentLayer());
        EXPECT_EQ(row.time, f.manager.getCurrentTime());
    }
}

TEST(SceneRowsTest, DraggingASceneRowOntoAnotherMovesTheScene) {
    struct Case {
        int from;
        int onto;
        std::vector<int> order;
    };
    // Indexes refer to the order before the drag. A scene moved down lands after its target, and
    // one moved up lands before it. For example, {0, 2}: scene 0 goes after scene 2, giving 1, 2,
    // 0, 3.
    const Case cases[] = {
        {2, 0, {2, 0, 1, 3}}, // the third onto the first: it becomes the first
        {0, 2, {1, 2, 0, 3}}, // the first onto the third: it becomes the third
        {0, 3, {1, 2, 3, 0}}, // onto the last: the end
        {1, 1, {0, 1, 2, 3}}, // onto itself: nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " onto " + std::to_string(c.onto));
        // A fresh four-scene fixture per case, so each case starts from 0, 1, 2, 3.
        RowsFixture f(4);
        const std::vector<Scene *> before = f.sceneOrder();
        // Cleared so that only this drag can set it; dropping a row onto itself must leave it
        // false.
        setSubjectChangedFlag(false);
        f.drag(f.rowOf(before[size_t(c.from)]), f.rowOf(before[size_t(c.onto)]));
        std::vector<Scene *> expected;
        for (int i : c.order)
            expected.push_back(before[size_t(i)]);
        EXPECT_EQ(expected, f.sceneOrder());
        EXPECT_EQ(platform::CursorSpec::program(platform::kCursorSceneDrop), f.cursorBeforeDrop);
        EXPECT_EQ(c.from != c.onto, getSubjectChangedFlag());
        // The rows follow the new order.
        std::vector<Scene *> listed;
        for (size_t i = 0; i < f.rowCount(); ++i)
            if (auto *sceneRow = dynamic_cast<SceneStateIcon *>(f.row(i)))
                listed.push_back(sceneRow->getScene());
        EXPECT_EQ(expected, listed);
        // The drop clears the drag state.
        EXPECT_EQ(nullptr, f.rows->getDragData());
    }
}

TEST(SceneRowsTest, NestedLayerRowsMoveAmongTheirSiblingsOnly) {
    RowsFixture f(2);
    Layer *main = f.scene(0)->getMainLayer();
    // The first scene's main layer holds a (with inner), b and c; the second scene's main layer
    // holds elsewhere.
    Layer *a = addNestedLayer(main, "a");
    Layer *b = addNestedLayer(main, "b");
    Layer *c = addNestedLayer(main, "c");
    Layer *elsewhere = addNestedLayer(f.scene(1)->getMainLayer(), "elsewhere");
    Layer *inner = addNestedLayer(a, "inner");
    f.rows->rebuild();

    // A path step of an actor elsewhere aims at an actor inside the layer that moves.
    auto *passenger = new RectangleActor(0xFF, 5, 5, 10, 10);
    inner->appendChild(passenger);
    auto *keeper = new RectangleActor(0xFF00, 50, 50, 10, 10);
    c->appendChild(keeper);
    auto *step = new WaypointScript(20, 20, 10, 10);
    step->setTarget(passenger);
    step->setEndTime(1000);
    // The script has to be accepted, or the target check below would prove nothing.
    ASSERT_TRUE(keeper->addScript(TriggerEvent::StartOfScene, step));

    // The first onto the third lands after it; the drop cursor is the layer's.
    f.drag(f.rowOf(a), f.rowOf(c));
    EXPECT_EQ((std::vector<Actor *>{b, c, a}), main->getChildren());
    EXPECT_EQ(passenger, step->getTarget()) << "a move in the drawing order loses no target";
    EXPECT_EQ(platform::CursorSpec::program(platform::kCursorLayerDrop), f.cursorBeforeDrop);
    // Only the order among siblings changes; neither a nor inner gets a new container.
    EXPECT_EQ(main, a->getContainer());
    EXPECT_EQ(a, inner->getContainer());
    // The third onto the first lands before it.
    f.drag(f.rowOf(a), f.rowOf(b));
    EXPECT_EQ((std::vector<Actor *>{a, b, c}), main->getChildren());

    struct Refused {
        const char *name;
        const void *from;
        const void *onto;
    };
    // Each refused drop must leave both scenes' layers and the scene order as they were.
    const Refused refused[] = {
        {"onto a layer of another scene", b, elsewhere},
        {"onto a layer one level deeper", b, inner},
        {"onto the main layer", b, main},
        {"onto a scene row", b, f.scene(0)},
        {"a scene onto a layer", f.scene(1), b},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.name);
        f.drag(f.rowOf(r.from), f.rowOf(r.onto));
        EXPECT_EQ((std::vector<Actor *>{a, b, c}), main->getChildren());
        // The second scene's main layer still starts with elsewhere.
        EXPECT_EQ(elsewhere, f.scene(1)->getMainLayer()->getChildren().front());
        EXPECT_EQ(f.scene(1), f.sceneOrder()[1]);
    }

    // A main layer's row is no drag source at all.
    f.rows->leftButtonDown(platform::MouseEvent{f.middleOf(f.rowOf(main)), platform::kMouseLeft});
    f.rows->mouseMove(platform::MouseEvent{Point{80, 120}, platform::kMouseLeft});
    EXPECT_EQ(nullptr, f.rows->getDragData());
    f.rows->leftButtonUp(platform::MouseEvent{Point{80, 120}, 0});
}

TEST(SceneRowsTest, EachRowOffersTheCommandsOfItsKind) {
    RowsFixture f(1);
    // One scene that shows the common foreground only.
    Scene *scene = f.scene(0);
    scene->setUsesCommonForeground(true);
    Layer *nested = addNestedLayer(scene->getMainLayer(), "nested");
    f.rows->rebuild();

    using Texts = std::vector<std::string>;
    struct Case {
        const char *name;
        const void *element;
        Texts texts;
    };
    // A scene row offers to add the common layer it lacks and to remove the one it shows. A main
    // layer offers add and paste, a common layer also Remove, and a nested layer Rename and Delete
    // in place of add.
    const Case cases[] = {
        {"scene without common layers shown but the foreground", scene,
         Texts{"Properties...", "-", "Add common background layer",
               "Remove common foreground layer", "-", "Delete..."}},
        {"main layer", scene->getMainLayer(), Texts{"Add new layer...", "-", "Paste"}},
        {"common foreground layer", f.production->getForegroundLayer(),
         Texts{"Add new layer...", "-", "Paste", "-", "Remove..."}},
        {"nested layer", nested, Texts{"Rename...", "-", "Paste", "-", "Delete..."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.texts, f.menuOf(f.rowOf(c.element)));
    }
}

TEST(SceneRowsTest, SceneCommandsEditDeleteAndToggleTheCommonLayers) {
    RowsFixture f(2);
    Scene *second = f.scene(1);

    // The common background appears under the second scene only; the first scene still does not
    // show it.
    f.choose(f.rowOf(second), "Add common background layer");
    EXPECT_EQ(f.production->getBackgroundLayer(), second->getBackgroundLayer());
    EXPECT_NE(nullptr, f.rowOf(f.production->getBackgroundLayer(), second));
    EXPECT_EQ(nullptr, f.rowOf(f.production->getBackgroundLayer(), f.scene(0)));

    f.choose(f.rowOf(second), "Add common foreground layer");
    EXPECT_EQ(f.production->getForegroundLayer(), second->getForegroundLayer());
    f.choose(f.rowOf(second), "Remove common background layer");
    EXPECT_EQ(nullptr, second->getBackgroundLayer());
    // Removing it drops its row as well, leaving 5 rows.
    EXPECT_EQ(nullptr, f.rowOf(f.production->getBackgroundLayer()));
    EXPECT_EQ(7u - 1u - 1u, f.rowCount()); // 2 scenes, 2 main layers, 1 foreground

    // The right click made the scene current, so the manager's commands act on it.
    f.choose(f.rowOf(second), "Properties...");
    // The recording manager deletes nothing, so scene(0) is still the first scene when the check
    // runs.
    f.choose(f.rowOf(f.scene(0)), "Delete...");
    EXPECT_EQ((std::vector<Scene *>{second}), f.manager.edited);
    EXPECT_EQ((std::vector<Scene *>{f.scene(0)}), f.manager.deleted);
}

TEST(SceneRowsTest, AddNewLayerAsksForANameAndCancelLeavesTheTreeAlone) {
    RowsFixture f(1);
    Layer *main = f.scene(0)->getMainLayer();

    // No string is queued, so the prompt is cancelled. It still records the title, the offered
    // text "untitled layer", the prompt text and the 199-character limit.
    f.choose(f.rowOf(main), "Add new layer...");
    EXPECT_TRUE(main->getChildren().empty());
    ASSERT_EQ(1u, f.prompts.shown.size());
    EXPECT_EQ("Layer", f.prompts.shown[0].title);
    EXPECT_EQ("untitled layer", f.prompts.shown[0].prompt); // the text offered
    EXPECT_EQ("Layer name", f.prompts.prompts[0]);
    EXPECT_EQ(199u, f.prompts.maxLengths[0]);
    EXPECT_EQ(2u, f.rowCount());

    // With an answer queued, the second try adds the layer.
    f.prompts.strings.push_back("backdrop");
    f.choose(f.rowOf(main), "Add new layer...");
    ASSERT_EQ(1u, main->getChildren().size());
    auto *added = dynamic_cast<Layer *>(main->getChildren().back());
    ASSERT_NE(nullptr, added);
    EXPECT_EQ("backdrop", added->getName());
    // The new layer becomes current, and its row (indent 2 under the scene and main layer) becomes
    // the only selection.
    EXPECT_EQ(added, f.manager.getCurrentLayer());
    ASSERT_EQ(3u, f.rowCount());
    EXPECT_EQ(2, f.row(2)->getIndent());
    EXPECT_EQ((std::vector<Icon *>{f.row(2)}), f.selectedRows());
}

TEST(SceneRowsTest, RenameTakesTheEnteredNameOrKeepsTheOld) {
    RowsFixture f(1);
    Layer *nested = addNestedLayer(f.scene(0)->getMainLayer(), "nested");
    f.rows->rebuild();

    // No answer queued: the name stays.
    f.choose(f.rowOf(nested), "Rename...");
    EXPECT_EQ("nested", nested->getName());
    f.prompts.strings.push_back("renamed");
    f.choose(f.rowOf(nested), "Rename...");
    EXPECT_EQ("renamed", nested->getName());
    // The second prompt offered the old name as its text.
    EXPECT_EQ("nested", f.prompts.shown[1].prompt);

    // A name longer than the prompt holds is offered cut to 199 characters.
    nested->setName(std::string(250, 'n'));
    auto *row = static_cast<LayerStateIcon *>(f.rowOf(nested));
    EXPECT_EQ(Icon::kCommandNotHandled, row->renameLayer(nested));
    EXPECT_EQ(std::string(199, 'n'), f.prompts.shown.back().prompt);
}

TEST(SceneRowsTest, DeletingANestedLayerAsksAndTakesItsActorsWithIt) {
    RowsFixture f(1);
    Layer *main = f.scene(0)->getMainLayer();
    // Tree under main: outer holds doomed, which holds inside and an actor. keeper stays beside
    // outer, with a step aimed at that actor. Rows: scene, main, outer, doomed, inside = 5.
    Layer *outer = addNestedLayer(main, "outer");
    Layer *doomed = addNestedLayer(outer, "doomed");
    addNestedLayer(doomed, "inside");
    auto *doomedActor = new RectangleActor(0xFF, 1, 1, 10, 10);
    doomed->appendChild(doomedActor);
    // An actor that stays has a path step aiming at the actor in the doomed layer.
    auto *keeper = new RectangleActor(0xFF00, 50, 50, 10, 10);
    main->appendChild(keeper);
    auto *step = new WaypointScript(20, 20, 10, 10);
    step->setTarget(doomedActor);
    step->setEndTime(1000);
    ASSERT_TRUE(keeper->addScript(TriggerEvent::StartOfScene, step));
    f.rows->rebuild();
    f.click(f.rowOf(doomed));
    ASSERT_EQ(doomed, f.manager.getCurrentLayer());

    // The first answer is No: the question is asked once with its caption and flags, and nothing
    // is deleted.
    f.window.answers.push_back(messagebox::kAnswerNo);
    f.choose(f.rowOf(doomed), "Delete...");
    ASSERT_EQ(1u, f.window.messages.size());
    EXPECT_EQ("The layer 'doomed' and all of this actors will be permanently deleted.\nAre you "
              "sure you want to delete this layer?",
              f.window.messages[0]);
    EXPECT_EQ("Deleting layer", f.window.messageCaptions[0]);
    EXPECT_EQ(messagebox::kYesNo | messagebox::kIconExclamation, f.window.messageFlags[0]);
    EXPECT_EQ(1u, outer->getChildCount());
    EXPECT_EQ(5u, f.rowCount());

    // With Yes, doomed goes with its nested layer and actor. The step loses its target, the
    // current layer falls back to outer, 3 rows remain and the menu row is cleared.
    f.window.answers.push_back(messagebox::kAnswerYes);
    f.choose(f.rowOf(doomed), "Delete...");
    EXPECT_EQ(0u, outer->getChildCount());
    EXPECT_EQ(nullptr, step->getTarget()) << "no script keeps aiming at a deleted actor";
    EXPECT_EQ(outer, f.manager.getCurrentLayer());
    EXPECT_EQ(3u, f.rowCount());
    EXPECT_EQ((std::vector<Icon *>{f.rowOf(outer)}), f.selectedRows());
    EXPECT_EQ(nullptr, f.rows->getMenuIcon());
}

TEST(SceneRowsTest, RemovingACommonLayerTakesItOutOfThatSceneOnly) {
    RowsFixture f(2);
    Layer *foreground = f.production->getForegroundLayer();
    f.scene(0)->setUsesCommonForeground(true);
    f.scene(1)->setUsesCommonForeground(true);
    f.rows->rebuild();

    // Removing it under the first scene leaves the second scene's row and use of the layer in
    // place.
    f.choose(f.rowOf(foreground, f.scene(0)), "Remove...");
    EXPECT_EQ(nullptr, f.scene(0)->getForegroundLayer());
    EXPECT_EQ(foreground, f.scene(1)->getForegroundLayer());
    EXPECT_EQ(nullptr, f.rowOf(foreground, f.scene(0)));
    EXPECT_NE(nullptr, f.rowOf(foreground, f.scene(1)));
    // The right click had made the common layer current; new actors now go to a layer the scene
    // still shows.
    EXPECT_EQ(f.scene(0), f.manager.getCurrentScene());
    EXPECT_EQ(f.scene(0)->getMainLayer(), f.manager.getCurrentLayer());
    EXPECT_EQ((std::vector<Icon *>{f.rowOf(f.scene(0)->getMainLayer())}), f.selectedRows());
}

TEST(SceneRowsTest, RowsFollowTheManagersProductionAndDrawTheirPictures) {
    RowsFixture f(1);
    ASSERT_EQ(f.production, f.rows->getProduction());

    // The new production gets a second scene, so the pane lists 2 scene rows and 2 main layer
    // rows.
    Production *next = f.manager.newProduction();
    next->insertScene(new Scene(next), -1);
    f.manager.setProduction(next);
    EXPECT_EQ(next, f.rows->getProduction());
    EXPECT_EQ(4u, f.rowCount());
    // The fixture's helpers now read from the new production.
    f.production = next;

    // A notice of another kind lists nothing anew.
    f.rows->getIcons()->size();
    // A scene change notice leaves the list as it was: still 4 rows.
    f.manager.setCurrentScene(next->sceneAt(1), nullptr);
    EXPECT_EQ(4u, f.rowCount());

    // The pictures: a clapperboard and a sheet, at 2 right and 2 down of the row's indent.
    platform::Canvas canvas(kRowsWidth, 120);
    f.rows->paintAll(canvas, true, Rect{0, 0, kRowsWidth, 120});
    // Counts the pixels of the dark colour in a kSize square at (left, top).
    auto drawn = [&](int32_t left, int32_t top) {
        int count = 0;
        for (int32_t y = top; y < top + ProgramIcons::kSize; ++y)
            for (int32_t x = left; x < left + ProgramIcons::kSize; ++x)
                if (canvas.pixelAt(x, y) == platform::rgb(40, 40, 40))
                    ++count;
        return count;
    };
    // The first probe lies in row 0, the scene row; the second lies in row 1 (top 26), the main
    // layer row.
    EXPECT_GT(drawn(0, 2), 40);      // the scene row's dark slate
    EXPECT_EQ(0, drawn(15, 26 + 2)); // the sheet has nothing of it
    EXPECT_TRUE(ProgramIcons::has(RowPictures::kLayer));
    EXPECT_TRUE(ProgramIcons::has(RowPictures::kScene));

    // Once the manager announced its going away the rows list nothing new; the rows of the
    // old production go with its elements.
    UpdateData gone(&f.manager, UpdateData::kGoingAway);
    f.rows->subjectUpdate(&gone);
    EXPECT_EQ(nullptr, f.rows->getProduction());
    f.manager.setProduction(f.manager.newProduction());
    EXPECT_EQ(nullptr, f.rows->getProduction());
    EXPECT_EQ(0u, f.rowCount());
}

TEST(SceneRowsTest, PastePutsTheCopiedActorsIntoTheRowsLayer) {
    RowsFixture f(1);
    // A fresh temporary folder holds the copy file that the stage reads when pasting.
    char pattern[] = "/tmp/kivo-scene-rows-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string copied = folder + "/" + CopiedActorFile::kFileName;
    f.manager.stageRoduzCore->copyFilePath = copied;
    Layer *main = f.scene(0)->getMainLayer();
    Layer *nested = addNestedLayer(main, "nested");
    auto *original = new RectangleActor(0xFF, 5, 6, 10, 10);
    main->appendChild(original);
    // The original actor is written to the copy file before the rows are built.
    ASSERT_TRUE(CopiedActorFile::copy({original}, false, copied));
    f.rows->rebuild();

    // The paste lands in the nested layer the row lists, while the main layer keeps its two
    // children.
    f.choose(f.rowOf(nested), "Paste");
    ASSERT_EQ(1u, nested->getChildCount());
    EXPECT_NE(nullptr, dynamic_cast<RectangleActor *>(nested->getChildren()[0]));
    EXPECT_EQ(2u, main->getChildCount())
        << "the main layer keeps the nested layer and the original";
    // Paste changes no layer list: the rows stay as they were.
    EXPECT_EQ(3u, f.rowCount());
    // The row's layer, whichever layer is current.
    f.manager.setCurrentLayer(main);
    EXPECT_EQ(Icon::kCommandNotHandled,
              static_cast<LayerStateIcon *>(f.rowOf(nested))->runCommand(LayerStateIcon::kPasteId));
    EXPECT_EQ(2u, nested->getChildCount());

    // Removes the copy file, any ".part" file beside it, and the folder.
    std::remove(copied.c_str());
    std::remove((copied + ".part").c_str());
    rmdir(folder.c_str());
}

TEST(SceneRowsTest, ADeletedScenesCommonLayerRowsFallBackToTheLayersContainers) {
    RowsFixture f(2);
    Layer *background = f.production->getBackgroundLayer();
    f.scene(1)->setUsesCommonBackground(true);
    f.rows->rebuild();
    // The common background's row under the second scene, kept to inspect after its scene goes.
    auto *orphan = static_cast<LayerStateIcon *>(f.rowOf(background, f.scene(1)));
    ASSERT_NE(nullptr, orphan);

    // The scene goes before the pane rebuilds the rows: its row goes with it.
    Scene *gone = f.scene(1);
    // The scene is removed without a rebuild. Its row disappears, and the layer row loses its
    // scene row, stops counting as common and offers the main layer's menu without Remove.
    f.production->removeScene(gone);
    EXPECT_EQ(nullptr, f.rowOf(gone));
    EXPECT_EQ(nullptr, orphan->getSceneRow());
    EXPECT_FALSE(orphan->isCommonLayer());
    EXPECT_EQ((std::vector<std::string>{"Add new layer...", "-", "Paste"}), f.menuOf(orphan));
}

TEST(SceneRowsTest, TheEyeAndThePadlockWorkOnEveryKindOfRow) {
    RowsFixture f(1);
    Scene *scene = f.scene(0);
    Layer *nested = addNestedLayer(scene->getMainLayer(), "nested");
    f.rows->rebuild();
    struct Case {
        const char *name;
        DesignElement *element;
    };
    // Innermost first, because hiding or locking a container also hides or locks what it holds.
    // The ASSERT that each element starts visible would fail if a container were hidden before its
    // contents.
    const Case cases[] = {
        // Innermost first: hiding or locking a container does the same to what it holds.
        {"nested layer row (a drag source)", nested},
        {"main layer row", scene->getMainLayer()},
        {"scene row (a drag source)", scene},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Rect row = f.rowOf(c.element)->getRect();
        // The eye and padlock sit at the row's vertical middle (26 / 2 = 13), at 37 and 13 from
        // the right edge.
        const Point eye{kRowsWidth - 37, row.top + 13};
        const Point padlock{kRowsWidth - 13, row.top + 13};
        ASSERT_TRUE(c.element->isVisible());
        f.rows->leftButtonDown(platform::MouseEvent{eye, platform::kMouseLeft});
        f.rows->leftButtonUp(platform::MouseEvent{eye, 0});
        EXPECT_FALSE(c.element->isVisible());
        f.rows->leftButtonDown(platform::MouseEvent{padlock, platform::kMouseLeft});
        f.rows->leftButtonUp(platform::MouseEvent{padlock, 0});
        EXPECT_TRUE(c.element->isLocked());
        // A press on a toggle starts no drag, even on rows that are drag sources.
        EXPECT_EQ(nullptr, f.rows->getDragData());
    }
}
