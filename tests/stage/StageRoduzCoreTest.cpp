// The stage core: page, margins and view origin, rebuilding for the current scene, the scene's
// notices, the empty stage's menu, the grid settings and the page edges.

#include "StageTestSupport.h"

#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "stage/LayerIcon.h"
#include "stage/StageSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using platform::Point;
using platform::Size;

namespace {

// Settings kept in memory, optionally holding unreadable values.
class MemorySettings : public StageSettings {
public:
    // Looks up the composite key "section/key" (for example "Grid/size"). On a miss it returns
    // false and leaves the caller's value untouched, so the core keeps its defaults. A hit returns
    // whatever int the test planted, including out-of-range ones.
    bool readInt(const std::string &section, const std::string &key, int32_t &value) override {
        auto it = values.find(section + "/" + key);
        if (it == values.end())
            return false;
        value = it->second;
        return true;
    }
    // Overwrites any earlier value under the same composite key, so the map holds only the last
    // write for each setting.
    void writeInt(const std::string &section, const std::string &key, int32_t value) override {
        values[section + "/" + key] = value;
    }
    // Tests read and plant entries here directly under keys such as "Grid/size", bypassing the
    // core.
    std::map<std::string, int32_t> values;
};

// Installs the given settings for its own lifetime and clears them to nullptr on destruction, so
// later tests fall back to the no-settings defaults. Declared after the MemorySettings it points
// at, it is destroyed first and the core never sees a dangling pointer.
class ScopedSettings {
public:
    explicit ScopedSettings(StageSettings *settings) { setStageSettings(settings); }
    ~ScopedSettings() { setStageSettings(nullptr); }
};

} // namespace

// The page is 200 x 150 with 20 of margin on each side, giving 240 x 190. An overhang widens the
// margin on both sides of that axis. Row two: x 180 + 70 = 250 sticks out 50, so the width is 200
// + 2 * (20 + 50) = 340. Row three: 30 left and 5 up give 200 + 2 * 50 = 300 and 150 + 2 * 25 =
// 200.
TEST(StageRoduzCoreTest, ExtentIsThePagePlusMarginsWidenedByWhatSticksOut) {
    const struct {
        const char *name;
        int16_t x, y, w, h;
        Size extent;
    } rows[] = {
        {"inside the page", 10, 10, 20, 20, {240, 190}},
        {"50 beyond the right edge", 180, 10, 70, 20, {340, 190}},
        {"30 beyond the left, 5 above", -30, -5, 40, 20, {300, 200}},
        {"beyond the bottom", 10, 140, 20, 30, {240, 230}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fixture for each row, so rectangles from earlier rows never add to the extent.
        StageFixture stage(200, 150);
        stage.addRectangle(0xFF, row.x, row.y, row.w, row.h);
        stage.rebuild();
        EXPECT_EQ(stage.core->getExtent(), row.extent);
    }
    StageFixture empty(200, 150);
    empty.rebuild();
    EXPECT_EQ(empty.core->getExtent(), (Size{240, 190})) << "an empty scene: 20 on each side";
}

// With the extent at 240 x 190, each axis's origin is (client - extent) / 2 + 20 when the client
// is larger, and just the 20 margin otherwise. The canvas gets the positive origin and
// getViewOrigin reports its negation.
TEST(StageRoduzCoreTest, ViewOriginCentresThePageInALargerClientArea) {
    StageFixture stage(200, 150);
    stage.rebuild();
    const struct {
        Size client;
        Point origin;
    } rows[] = {
        {{240, 190}, {20, 20}},  // exactly the extent
        {{440, 290}, {120, 70}}, // (440 - 240) / 2 + 20
        {{100, 100}, {20, 20}},  // smaller: the top-left margin, the scroll bars take over
        {{441, 191}, {120, 20}}, // odd differences truncate
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.client.cx);
        stage.window.client = row.client;
        // Only the canvas's origin is read, so one pixel is enough.
        platform::Canvas canvas(1, 1);
        stage.core->setViewOrigin(canvas);
        EXPECT_EQ(canvas.origin(), row.origin);
        EXPECT_EQ(stage.core->getViewOrigin(), (Point{-row.origin.x, -row.origin.y}));
    }
}

// The page's corner sits at device (50, 50) before the resize. The test checks that it stays there
// once the extent outgrows the client area and scrolling begins.
TEST(StageRoduzCoreTest, AnActorGrownBeyondThePageBringsTheScrollBarsAndKeepsThePageInSight) {
    StageFixture stage(200, 150);
    RectangleActor *actor = stage.addRectangle(0xFF, 10, 10, 20, 20);
    stage.rebuild();
    stage.window.scroller = true;
    // A client area larger than the page with its margins (240 x 190): the page is centred at
    // device (50, 50), as the last paint showed it.
    stage.window.client = Size{300, 250};
    stage.window.deviceOffset = Point{-50, -50};
    stage.core->updateView();
    // Counted after the first updateView, so the later comparison sees only updates caused by the
    // resize.
    const int updates = stage.window.scrollRangeUpdates;
    EXPECT_TRUE(stage.window.scrolledTo.empty()) << "an unchanged extent scrolls nothing";

    // 400 wide from x 10: 210 beyond the right edge, so 230 of margin on each side; the extent
    // is wider than the client area and the view starts at the empty left margin.
    actor->setSize(400, 20, 0);
    EXPECT_EQ(stage.core->getExtent(), (Size{660, 190}));
    EXPECT_GT(stage.window.scrollRangeUpdates, updates) << "the scroll range follows the actor";
    ASSERT_FALSE(stage.window.scrolledTo.empty());
    // Scrolled by 180 the page's corner stays at device (50, 50): 230 - 180.
    EXPECT_EQ(stage.window.scrolledTo.back(), (Point{180, 0}));
}

// Clearing the flag first lets the test prove that rebuilding does not mark the document as
// edited. With a common background in use, there is one icon for that layer and one for the main
// layer.
TEST(StageRoduzCoreTest, RebuildMakesOneLayerIconPerLayerAndIsNotAnEdit) {
    StageFixture stage;
    stage.addRectangle(0xFF, 10, 10, 20, 20);
    stage.addRectangle(0xFF00, 50, 10, 20, 20);
    stage.scene->setUsesCommonBackground(true);
    setSubjectChangedFlag(false);
    stage.rebuild();
    EXPECT_FALSE(getSubjectChangedFlag());
    HvVector<Icon *> *icons = stage.core->getIcons();
    ASSERT_EQ(icons->size(), 2u) << "the common background layer and the main layer";
    auto *background = dynamic_cast<LayerIcon *>((*icons)[0]);
    auto *main = dynamic_cast<LayerIcon *>((*icons)[1]);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getSubject(), stage.scene->getMainLayer());
    // The main layer's icon holds one child for each of the two rectangles added above.
    EXPECT_EQ(main->childCount(), 2u);
    EXPECT_TRUE(stage.core->selection.empty());
    EXPECT_EQ(stage.core->getObservedScene(), stage.scene);
    EXPECT_EQ(stage.window.caption, stage.scene->getSceneName());
    EXPECT_EQ(stage.core->getBackgroundColor(), 0xFFFFFFu) << "the scene's colour, not black";

    // With no current scene, a rebuild drops every icon and stops observing any scene.
    stage.manager.setCurrentScene(nullptr, nullptr);
    stage.rebuild();
    EXPECT_FALSE(stage.core->hasIcons());
    EXPECT_EQ(stage.core->getObservedScene(), nullptr);
}

// Toggling the common layers reorders icons by layer index: background first, then main, then
// foreground. Removing the scene from the production detaches the core without destroying it or
// unlinking it from the manager.
TEST(StageRoduzCoreTest, SceneNoticesAddAndRemoveLayerIconsAndTheCoreOutlivesTheScene) {
    StageFixture stage;
    stage.rebuild();
    stage.scene->setUsesCommonForeground(true);
    HvVector<Icon *> *icons = stage.core->getIcons();
    ASSERT_EQ(icons->size(), 2u);
    EXPECT_EQ((*icons)[1]->getSubject(), stage.scene->getForegroundLayer());
    stage.scene->setUsesCommonBackground(true);
    ASSERT_EQ(icons->size(), 3u);
    EXPECT_EQ((*icons)[0]->getSubject(), stage.scene->getBackgroundLayer()) << "sorted by index";
    stage.scene->setUsesCommonForeground(false);
    ASSERT_EQ(icons->size(), 2u);
    EXPECT_EQ((*icons)[1]->getSubject(), stage.scene->getMainLayer());

    // A colour change reaches the core through the scene's notice, without a rebuild.
    stage.scene->setBackgroundColor(0x00FF00);
    EXPECT_EQ(stage.core->getBackgroundColor(), 0x00FF00u);

    Production *production = stage.manager.getProduction();
    production->removeScene(stage.scene);
    EXPECT_EQ(stage.manager.stageRoduzCore, stage.core) << "the core is still the manager's";
    EXPECT_EQ(stage.core->getObservedScene(), nullptr);
}

// The empty stage's menu at (0, 0). Rows with null text mark separators and their ids are not
// checked.
TEST(StageRoduzCoreTest, EmptyStageMenuListsTheStageCommands) {
    StageFixture stage;
    PlatformMenu menu;
    EXPECT_NE(stage.core->addMenuItems(menu, 0, 0), 0);
    const struct {
        int32_t id;
        const char *text;
    } expected[] = {
        {23002, "Move Stage to Center"},
        {23001, "Stage Manager..."},
        {25600, "Grid options..."},
        {0, nullptr},
        {11862, "Production properties..."},
        {11849, "Scene properties..."},
        {0, nullptr},
        {25000, "New text actor"},
        {25001, "New multiline text Actor"},
        {25005, "New rectangle actor"},
        {25006, "New ellipse/arc actor"},
        {25008, "New vertical line actor"},
        {25007, "New horizontal line actor"},
        {11861, "New audio actor"},
        {25002, "New image actor"},
        {25003, "New image cycler actor"},
    };
    // Checked first so that indexing entries() in the loop stays in range.
    ASSERT_EQ(menu.entries().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const PlatformMenu::Entry &entry = menu.entries()[i];
        if (!expected[i].text) {
            EXPECT_EQ(entry.kind, PlatformMenu::Kind::Separator);
            continue;
        }
        EXPECT_EQ(entry.id, expected[i].id);
        EXPECT_EQ(entry.text, expected[i].text);
    }
}

// A visible grid's dots lie over the actors as well as over the page (a filled actor would
// hide them otherwise), only within the production's rectangle; a hidden grid draws none.
TEST(StageRoduzCoreTest, TheGridsDotsAreDrawnOverAFilledActor) {
    // The grid pitch is 10, so dots fall on multiples of 10. One pixel to the right of each dot
    // must still show the rectangle's blue, which means each dot covers a single pixel.
    const uint32_t grey = platform::rgb(128, 128, 128);
    const uint32_t blue = platform::rgb(0, 0, 255);
    StageFixture stage(200, 150);
    stage.addRectangle(blue, 20, 20, 100, 60);
    stage.core->setGridSize(10, 10);
    stage.core->setGridVisible(true);
    stage.rebuild();
    platform::Canvas shown = stage.paint();
    for (const Point dot : {Point{30, 30}, Point{50, 40}, Point{110, 70}}) {
        SCOPED_TRACE(std::to_string(dot.x) + "," + std::to_string(dot.y));
        EXPECT_EQ(stage.pixel(shown, dot.x, dot.y), grey) << "a dot over the rectangle";
        EXPECT_EQ(stage.pixel(shown, dot.x + 1, dot.y), blue) << "the rectangle beside it";
    }
    EXPECT_EQ(stage.pixel(shown, 150, 100), grey) << "a dot on the bare page";
    // x 210 lies past the 200-wide page, in the margin, where no dots are drawn.
    EXPECT_NE(stage.pixel(shown, 210, 100), grey) << "none beside the page";

    // Hiding the grid and repainting leaves the rectangle's pixel blue and the bare page's pixel
    // free of grey.
    stage.core->setGridVisible(false);
    shown = stage.paint();
    EXPECT_EQ(stage.pixel(shown, 30, 30), blue);
    EXPECT_NE(stage.pixel(shown, 150, 100), grey);
}

// The defaults are size 10 with snap and grid shown, both with no settings installed and with an
// empty map. Writing stores size, snap and visible as ints (25, 0, 0). Reading then replaces the
// in-memory 10 with the stored 25.
TEST(StageRoduzCoreTest, GridSettingsDefaultRoundTripAndRefuseSizesThatHangTheGrid) {
    StageFixture stage;
    stage.core->syncGridSettings(false);
    EXPECT_EQ(stage.core->getGridSize(), (Size{10, 10})) << "no settings file";
    EXPECT_TRUE(stage.core->getSnapToGrid());
    EXPECT_TRUE(stage.core->getGridVisible());

    MemorySettings settings;
    ScopedSettings installed(&settings);
    stage.core->syncGridSettings(false);
    EXPECT_EQ(stage.core->getGridSize(), (Size{10, 10})) << "no Grid section";

    stage.core->setGridSize(25, 25);
    stage.core->setSnapToGrid(false);
    stage.core->setGridVisible(false);
    stage.core->syncGridSettings(true);
    EXPECT_EQ(settings.values["Grid/size"], 25);
    EXPECT_EQ(settings.values["Grid/snap"], 0);
    EXPECT_EQ(settings.values["Grid/visible"], 0);
    stage.core->setGridSize(10, 10);
    stage.core->syncGridSettings(false);
    EXPECT_EQ(stage.core->getGridSize(), (Size{25, 25}));
    EXPECT_FALSE(stage.core->getSnapToGrid());
    EXPECT_FALSE(stage.core->getGridVisible());

    // After the round trip the size is 25. Each refused value (negative, or above 400 as both 401
    // and 1000000 show) yields 10, so a refusal falls back to the default rather than keeping the
    // previous size.
    for (int32_t bad : {-5, 401, 1000000}) {
        SCOPED_TRACE(bad);
        settings.values["Grid/size"] = bad;
        stage.core->syncGridSettings(false);
        EXPECT_EQ(stage.core->getGridSize(), (Size{10, 10}));
    }
    // Zero is accepted rather than refused and turns the grid off.
    settings.values["Grid/size"] = 0;
    stage.core->syncGridSettings(false);
    EXPECT_EQ(stage.core->getGridSize(), (Size{0, 0})) << "0 means no grid";
}

TEST(StageRoduzCoreTest, PageEdgesResizeTheProductionUnlessItsSizeIsLocked) {
    StageFixture stage(200, 150);
    stage.rebuild();
    // Two past the 200-wide page's right edge, at half its height, counts as a hit on that edge.
    const Point nearRightEdge{202, 75};
    EXPECT_NE(stage.core->pageEdgeAt(nearRightEdge), 0);
    // Passing true makes the new rectangle resize the production itself, which the manager then
    // reports as 320 x 240.
    stage.core->setPageRect(platform::Rect{0, 0, 320, 240}, true);
    int16_t w = 0, h = 0;
    stage.manager.getProductionSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);

    stage.manager.getProduction()->setSizeLocked(true);
    // Just past the new right edge, but a locked size makes every edge report no hit.
    EXPECT_EQ(stage.core->pageEdgeAt(Point{322, 120}), 0);
}

// Constructing the manager creates and cross-links its cores and starts in node edit mode 1.
// Deleting the stage core clears the manager's pointer to it.
TEST(StageRoduzCoreTest, ManagerAndCoreKnowEachOtherUntilTheCoreGoes) {
    StageProductionManager manager;
    ASSERT_NE(manager.stageRoduzCore, nullptr);
    EXPECT_EQ(manager.stageRoduzCore->productionManager, &manager);
    EXPECT_NE(manager.sceneRoduzCore, nullptr);
    EXPECT_EQ(manager.nodeEditMode, 1);
    delete manager.stageRoduzCore;
    EXPECT_EQ(manager.stageRoduzCore, nullptr);
}
