// The icons of actors that hold actors: groups, menus, banners and layers on the stage, their
// members, menus, commands and thumbnails.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/banners/BannerActor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "model/IObserver.h"
#include "model/UpdateData.h"
#include "platform/Color.h"
#include "stage/ActorGroupIcon.h"
#include "stage/BannerActorIcon.h"
#include "stage/LayerIcon.h"
#include "stage/MenuActorIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StartPointIcon.h"
#include "stage/WaypointIcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

// Pure colours: countColor and the pixel checks compare exact values, so anti-aliased or blended
// pixels are not counted.
constexpr uint32_t kRed = platform::rgb(255, 0, 0);
constexpr uint32_t kGreen = platform::rgb(0, 255, 0);
constexpr uint32_t kBlue = platform::rgb(0, 0, 255);
constexpr uint32_t kWhite = platform::rgb(255, 255, 255);

// A group at (x, y) in the main layer holding rectangles at the given places relative to it.
ActorGroup *addGroup(StageFixture &stage, int16_t x, int16_t y,
                     const std::vector<RectangleActor *> &members) {
    // Position is set quietly before any member is appended. Bounds updates are held while the
    // members go in and are released once, before the group enters the scene.
    auto *group = new ActorGroup();
    group->setPosition(x, y, Actor::kSetQuietly);
    group->holdBoundsUpdate(true);
    for (RectangleActor *member : members)
        group->appendChild(member);
    group->holdBoundsUpdate(false);
    stage.scene->addActor(group, nullptr);
    // Called after the group enters the scene.
    group->resetPlayState();
    return group;
}

// Records the notices a subject sends about members leaving it.
class NoticeRecorder : public IObserver {
public:
    // Attaches on construction. The destructor detaches only if the subject has not already
    // announced that it is going away.
    explicit NoticeRecorder(Subject *subject) : subject(subject) { subject->attach(this); }
    ~NoticeRecorder() override {
        if (subject)
            subject->detach(this);
    }
    void update(UpdateData *data) override {
        // On kGoingAway the subject is forgotten, so neither this handler nor the destructor
        // touches it afterwards.
        if (data->getKind() == UpdateData::kGoingAway) {
            subject->detach(this);
            subject = nullptr;
            return;
        }
        // Only member-removal notices are kept. The tests compare the notice's subject with the
        // member that left, in the order the notices arrive.
        if (data->getKind() == UpdateData::kMemberRemoving)
            notices.push_back({data->getKind(), data->getSubject()});
    }
    Subject *getSubject() const override { return subject; }

    struct Notice {
        int kind;
        Subject *about;
    };
    std::vector<Notice> notices;

private:
    Subject *subject;
};

std::vector<std::string> texts(const PlatformMenu &menu) {
    std::vector<std::string> found;
    for (const PlatformMenu::Entry &entry : menu.entries())
        found.push_back(entry.text);
    return found;
}

bool contains(const std::vector<std::string> &list, const std::string &text) {
    for (const std::string &entry : list)
        if (entry == text)
            return true;
    return false;
}

// Pixels of exactly the colour in a canvas region (device coordinates).
int countColor(const platform::Canvas &canvas, const Rect &r, uint32_t color) {
    int count = 0;
    // The region is clipped to the canvas, with right and bottom exclusive. For example, Rect{-5,
    // 0, 10, 1} counts only x = 0..9 of row 0.
    for (int32_t y = std::max(r.top, 0); y < r.bottom && y < canvas.height(); ++y)
        for (int32_t x = std::max(r.left, 0); x < r.right && x < canvas.width(); ++x)
            count += canvas.pixelAt(x, y) == color ? 1 : 0;
    return count;
}

} // namespace

TEST(ContainerIconTest, EachContainerKindGetsItsOwnIconClass) {
    StageFixture stage;
    // A group at (10, 10) with one red member, next to a menu, a button and a banner. The main
    // layer also gets an icon checked below.
    auto *group = addGroup(stage, 10, 10, {new RectangleActor(kRed, 0, 0, 10, 10)});
    auto *menu = new MenuActor(false);
    auto *button = new MenuActor(true);
    auto *banner = new BannerActor("Hello");
    for (Actor *actor : std::vector<Actor *>{menu, button, banner})
        stage.scene->addActor(actor, nullptr);
    stage.rebuild();
    struct Row {
        const char *name;
        Actor *actor;
        int16_t classId;
    };
    const Row rows[] = {
        {"group", group, ActorGroupIcon::classId},
        {"menu", menu, MenuActorIcon::classId},
        {"button", button, MenuActorIcon::classId},
        {"banner", banner, BannerActorIcon::classId},
        {"layer", stage.scene->getMainLayer(), LayerIcon::classId},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ActorIcon *icon = findActorIconGroup(row.actor);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getClassId(), row.classId);
    }
    // Pins the class ids to these exact values, beyond checking that each kind gets a distinct
    // icon class.
    EXPECT_EQ(ActorGroupIcon::classId, 20304);
    EXPECT_EQ(BannerActorIcon::classId, 20302);
    EXPECT_EQ(MenuActorIcon::classId, 20305);
    EXPECT_EQ(LayerIcon::classId, 20306);
    EXPECT_EQ(CompositeActorIcon::classId, 20301);
}

TEST(ContainerIconTest, MembersOfAGroupAreDrawnButOnlyTheGroupIsSelectedAndMoved) {
    StageFixture stage;
    // The group at (50, 40) puts red at (50, 40)-(70, 60) and green at (90, 50)-(110, 70) on the
    // stage, which is where the pixel checks at (60, 50) and (100, 60) look.
    RectangleActor *left = new RectangleActor(kRed, 0, 0, 20, 20);
    RectangleActor *right = new RectangleActor(kGreen, 40, 10, 20, 20);
    ActorGroup *group = addGroup(stage, 50, 40, {left, right});
    stage.rebuild();

    platform::Canvas before = stage.paint();
    EXPECT_EQ(stage.pixel(before, 60, 50), kRed);
    EXPECT_EQ(stage.pixel(before, 100, 60), kGreen);

    // Clicking the green member selects the group: its children, members and path points
    // alike, are inactive.
    stage.click(100, 60);
    ASSERT_EQ(stage.core->selection.size(), 1u);
    EXPECT_EQ(stage.core->getFirstSelected(), findActorIconGroup(group));
    EXPECT_EQ(stage.manager.getCurrentElement(), group);

    // Dragging it moves the group as a whole; the members keep their places in it.
    stage.drag(Point{100, 60}, Point{110, 65});
    int16_t x = 0, y = 0;
    group->getPosition(x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 45);
    right->getPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 10);

    // A rubber band around the red member alone selects nothing; around everything it selects
    // the group's icon, never the layer or a member.
    stage.core->selection.deselectAll();
    // This band does not enclose the whole group, which now spans (60, 45)-(120, 75), so no icon
    // is selected.
    stage.drag(Point{45, 35}, Point{75, 65});
    EXPECT_TRUE(stage.core->selection.empty());
    // This band does enclose the whole group. Only the group's icon is selected.
    stage.drag(Point{2, 2}, Point{190, 140});
    ASSERT_EQ(stage.core->selection.size(), 1u);
    EXPECT_EQ(stage.core->getFirstSelected(), findActorIconGroup(group));
}

TEST(ContainerIconTest, AGroupWhosePathGoesLeftDrawsAndPlacesItsMembersAtTheirPlaces) {
    StageFixture stage;
    RectangleActor *member = new RectangleActor(kRed, 0, 0, 20, 20);
    // The member covers (120, 60)-(140, 80) on the stage. The step below takes the group to (10,
    // 20), so the group icon's rectangle grows to start there.
    ActorGroup *group = addGroup(stage, 120, 60, {member});
    // The path reaches left of and above the group: its icon starts at (10, 20).
    addStep(group, 10, 20, 20, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    ActorIcon *groupIcon = findActorIconGroup(group);
    ActorIcon *memberIcon = findActorIconGroup(member);
    ASSERT_NE(memberIcon, nullptr);
    ASSERT_EQ(groupIcon->getRect().left, 10);

    platform::Canvas canvas = stage.paint();
    // (130, 70) lies inside the member at its design place; (20, 30) is inside the grown icon
    // rectangle but not on any actor.
    EXPECT_EQ(stage.pixel(canvas, 130, 70), kRed) << "the member at the group's place";
    EXPECT_EQ(stage.pixel(canvas, 20, 30), kWhite) << "not at the path's corner";
    EXPECT_EQ(memberIcon->roduzRect(), (Rect{120, 60, 140, 80}));
    // The member's start point lies on the member.
    Icon *memberStart = (*memberIcon->getChildIcons())[0];
    // The first child icon of the member is its start point.
    EXPECT_EQ(memberStart->roduzRect(), (Rect{120, 60, 140, 80}));

    // The member's own path line, from its centre 40 pixels right, is drawn from its place.
    addStep(member, 40, 0, 20, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    int waypointIcons = 0;
    for (Icon *child : *findActorIconGroup(member)->getChildIcons())
        waypointIcons += dynamic_cast<WaypointIcon *>(child) ? 1 : 0;
    EXPECT_EQ(waypointIcons, 1) << "one icon per waypoint";
    stage.manager.setOutlineMode(0);
    platform::Canvas outlined = stage.paint();
    // stage.device converts stage coordinates to canvas coordinates. The sample covers 26 pixels
    // starting at x = 142, just right of the member's edge at 140.
    const Point from = stage.device(142, 70);
    EXPECT_GT(countColor(outlined, Rect{from.x, from.y, from.x + 26, from.y + 1}, 0), 5)
        << "the dotted line inverts the white stage along y = 70";
}

TEST(ContainerIconTest, PlayTimeDisplacementMovesTheMembersInTheActorPassOnly) {
    StageFixture stage;
    RectangleActor *member = new RectangleActor(kRed, 0, 0, 20, 20);
    ActorGroup *group = addGroup(stage, 20, 20, {member});
    // The group sits at (20, 20), and its step ends at (120, 90) at 1000 ms. At that time the
    // member is drawn over (120, 90)-(140, 110).
    addStep(group, 120, 90, 20, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    stage.manager.setCurrentTime(1000);

    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 130, 100), kRed) << "drawn where the path has taken it";
    EXPECT_EQ(stage.pixel(canvas, 30, 30), kWhite);
    // The icon stays at the design position: a click there still finds the group.
    stage.click(30, 30);
    ASSERT_EQ(stage.core->selection.size(), 1u);
    EXPECT_EQ(stage.core->getFirstSelected(), findActorIconGroup(group));
}

TEST(ContainerIconTest, UngroupPutsThreeMembersAtTheGroupsIndexWithOneNoticeEach) {
    StageFixture stage;
    // Two rectangles take indices 0 and 1, the group takes index 2 and front takes index 3.
    // Ungrouping turns these 4 children into 4 - 1 + 3 = 6.
    stage.addRectangle(kBlue, 0, 0, 10, 10);
    stage.addRectangle(kBlue, 0, 20, 10, 10);
    RectangleActor *members[] = {new RectangleActor(kRed, 0, 0, 10, 10),
                                 new RectangleActor(kGreen, 20, 0, 10, 10),
                                 new RectangleActor(kRed, 40, 10, 10, 10)};
    ActorGroup *group = addGroup(stage, 50, 60, {members[0], members[1], members[2]});
    RectangleActor *front = stage.addRectangle(kBlue, 150, 0, 10, 10);
    stage.rebuild();
    // History is cleared so the final canUndo check shows that the ungroup itself left nothing to
    // undo.
    ChangeManager::dropHistory();
    Layer *layer = stage.scene->getMainLayer();
    ASSERT_EQ(layer->getChildren()[2], group);

    NoticeRecorder recorder(group);
    ActorIcon *icon = findActorIconGroup(group);
    // Queues a Yes for the confirmation message box that the ungroup command shows.
    stage.window.answers = {messagebox::kAnswerYes};
    EXPECT_EQ(icon->doCommand(stage.core, CompositeActorIcon::kUngroupId), Icon::kCommandIconGone);

    ASSERT_EQ(layer->getChildCount(), 6u);
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer->getChildren()[2 + i], members[i]);
        EXPECT_EQ(members[i]->getContainer(), layer);
        ASSERT_NE(findActorIconGroup(members[i]), nullptr);
        EXPECT_TRUE(findActorIconGroup(members[i])->isActive());
    }
    EXPECT_EQ(layer->getChildren()[5], front);
    // Each position is the member's relative place plus the group origin (50, 60). For example,
    // (40, 10) becomes (90, 70).
    const Point expected[] = {{50, 60}, {70, 60}, {90, 70}};
    for (int i = 0; i < 3; ++i) {
        int16_t x = 0, y = 0;
        members[i]->getPosition(x, y);
        EXPECT_EQ((Point{x, y}), expected[i]) << i;
    }
    // One removal notice per member, in member order.
    ASSERT_EQ(recorder.notices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.notices[size_t(i)].kind, UpdateData::kMemberRemoving);
        EXPECT_EQ(recorder.notices[size_t(i)].about, members[i]);
    }
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
}

TEST(ContainerIconTest, UngroupOfAGroupItsContainerDoesNotHoldSaysNotFound) {
    StageFixture stage;
    ActorGroup *group = addGroup(stage, 50, 60, {new RectangleActor(kRed, 0, 0, 10, 10)});
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(group);
    // The group leaves the layer's list behind the icon's back.
    Layer *layer = stage.scene->getMainLayer();
    // The group is moved to index 0, and its container pointer is then set to a layer that does
    // not list it. The ungroup looks for the group in that layer and fails.
    ASSERT_TRUE(layer->moveChild(group, 0));
    Layer *other = new Layer();
    group->setContainer(other);
    stage.window.answers = {messagebox::kAnswerYes};
    EXPECT_EQ(icon->doCommand(stage.core, CompositeActorIcon::kUngroupId),
              Icon::kCommandNotHandled);
    // The confirmation box comes first, then the "Not found" box. The group keeps its member.
    EXPECT_EQ(stage.window.messageCaptions,
              (std::vector<std::string>{"Ungroup Operation", "Not found"}));
    EXPECT_EQ(stage.window.messages.back(), "Actor could not be found");
    EXPECT_EQ(group->getChildCount(), 1u);
    // The container is restored before the temporary layer is deleted, so the group never points
    // at a deleted layer.
    group->setContainer(layer);
    delete other;
}

TEST(ContainerIconTest, PropertiesOpensTheWizardOfTheKind) {
    StageFixture stage;
    auto *menu = new MenuActor(false);
    auto *button = new MenuActor(true);
    auto *banner = new BannerActor("Hello");
    for (Actor *actor : std::vector<Actor *>{menu, button, banner})
        stage.scene->addActor(actor, nullptr);
    stage.rebuild();
    struct Row {
        const char *name;
        Actor *actor;
        const char *wizard;
        bool clickAction;
    };
    const Row rows[] = {
        {"menu", menu, "menu", false},
        {"button", button, "button", false},
        {"banner", banner, "banner", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ActorIcon *icon = findActorIconGroup(row.actor);
        ASSERT_NE(icon, nullptr);
        PlatformMenu entries;
        // The result is 1 when entries were added. The layer icon below returns 0 and adds none.
        EXPECT_EQ(icon->addMenuItems(entries), 1);
        const std::vector<std::string> shown = texts(entries);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0], "Properties...");
        // The Properties entry's command id is the same number passed to doCommand below.
        EXPECT_EQ(entries.entries()[0].id, 23001);
        EXPECT_EQ(shown[1], "Ungroup...");
        EXPECT_EQ(entries.entries()[1].id, CompositeActorIcon::kUngroupId);
        EXPECT_EQ(contains(shown, "Mouse clicked action"), row.clickAction);
        EXPECT_TRUE(contains(shown, "Delete Actor..."));

        stage.prompts.wizardsOpened.clear();
        // Properties opens exactly one wizard, named after the actor's kind, and reports the icon
        // as gone.
        EXPECT_EQ(icon->doCommand(stage.core, 23001), Icon::kCommandIconGone);
        EXPECT_EQ(stage.prompts.wizardsOpened, std::vector<std::string>{row.wizard});
    }
}

TEST(ContainerIconTest, AGroupsMenuIsUngroupThenTheActorsMenu) {
    StageFixture stage;
    ActorGroup *group = addGroup(stage, 10, 10, {new RectangleActor(kRed, 0, 0, 10, 10)});
    stage.rebuild();
    PlatformMenu entries;
    EXPECT_EQ(findActorIconGroup(group)->addMenuItems(entries), 1);
    const std::vector<std::string> shown = texts(entries);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Ungroup...");
    EXPECT_FALSE(contains(shown, "Properties..."));
    EXPECT_TRUE(contains(shown, "Mouse clicked action"));
    PlatformMenu none;
    EXPECT_EQ(findActorIconGroup(stage.scene->getMainLayer())->addMenuItems(none), 0);
    EXPECT_TRUE(none.entries().empty());
}

TEST(ContainerIconTest, ThumbnailsNameTheKind) {
    StageFixture stage;
    auto *menu = new MenuActor(false);
    auto *button = new MenuActor(true);
    auto *banner = new BannerActor("HHHH");
    // Red banner text, so its ink can be counted apart from the blue of the menu thumbnails.
    banner->getTextDecoration()->normalColor = kRed;
    for (Actor *actor : std::vector<Actor *>{menu, button, banner})
        stage.scene->addActor(actor, nullptr);
    menu->setName("WWWWWW");
    button->setName("WWWWWW");
    stage.rebuild();
    const Rect box{0, 0, 120, 40};

    // Menus and buttons: blue, the caption above and the name below.
    auto blueIn = [&](Actor *actor, const Rect &r) {
        platform::Canvas canvas(120, 40, kWhite);
        findActorIconGroup(actor)->drawThumbnail(canvas, box);
        EXPECT_EQ(countColor(canvas, box, 0), 0) << "nothing black";
        return countColor(canvas, r, kBlue);
    };
    const Rect captionArea{0, 0, 120, 20};
    const Rect nameArea{0, 20, 120, 40};
    EXPECT_GT(blueIn(menu, captionArea), 0);
    EXPECT_GT(blueIn(menu, nameArea), 0);
    EXPECT_GT(blueIn(button, captionArea), blueIn(menu, captionArea))
        << "\"Button\" is wider than \"Menu:\"";

    // The banner: its text in its colour, as high as the box.
    platform::Canvas text(120, 40, kWhite);
    findActorIconGroup(banner)->drawThumbnail(text, box);
    // Red in both the top 10 rows and the bottom 10 rows shows that the text spans the box's
    // height.
    EXPECT_GT(countColor(text, Rect{0, 0, 120, 10}, kRed), 0);
    EXPECT_GT(countColor(text, Rect{0, 30, 120, 40}, kRed), 0);
    EXPECT_EQ(text.backgroundMode(), platform::BackgroundMode::Opaque) << "mode restored";

    // The layer: the sheet, 9 right of and 3 above the corner, drawn with its outline.
    platform::Canvas sheet(60, 60, platform::rgb(1, 2, 3));
    // The box's corner is (10, 20), so the sheet starts 9 to the right and 3 above it, at (19,
    // 17). The samples below are offsets from that point.
    findActorIconGroup(stage.scene->getMainLayer())->drawThumbnail(sheet, Rect{10, 20, 50, 60});
    EXPECT_EQ(sheet.pixelAt(19 + 6, 17 + 2), 0u) << "the sheet's top-left corner";
    EXPECT_EQ(sheet.pixelAt(19 + 10, 17 + 18), kWhite) << "the page";
    EXPECT_EQ(sheet.pixelAt(19 + 3, 17 + 20), platform::rgb(1, 2, 3)) << "left of the page";
}

TEST(ContainerIconTest, ALongBannersThumbnailStaysInsideItsBox) {
    StageFixture stage;
    auto *banner = new BannerActor("Welcome to my home page");
    banner->getTextDecoration()->normalColor = kRed;
    stage.scene->addActor(banner, nullptr);
    stage.rebuild();
    platform::Canvas canvas(100, 60, kWhite);
    // The box is 30 x 16 pixels. The long text must put more than 20 red pixels inside it and none
    // anywhere else on the 100 x 60 canvas.
    const Rect box{35, 20, 65, 36};
    findActorIconGroup(banner)->drawThumbnail(canvas, box);
    const Rect all{0, 0, 100, 60};
    const int inside = countColor(canvas, box, kRed);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(countColor(canvas, all, kRed), inside) << "no ink outside the box";
}

// The rows that show thumbnails (the stage manager's, the action list's, the triggering
// dialog's) draw the actor's name and description right beside the box: no thumbnail leaves
// ink outside it, whatever the length of its texts or the depth of its shadow.
TEST(ContainerIconTest, EveryThumbnailKeepsItsInkInsideItsBox) {
    // Ink is any pixel that is not this background colour. Neither white nor black counts as
    // background here.
    const uint32_t kBackground = platform::rgb(1, 2, 3);
    const std::string kLong = "A name much longer than the box";
    // Returns a factory for a menu or a button with the long name. It captures kLong by reference,
    // which holds because rows is only used inside this test.
    const auto menuOrButton = [&](bool button) {
        return [&kLong, button](StageFixture &stage) -> Actor * {
            auto *menu = new MenuActor(button);
            stage.scene->addActor(menu, nullptr);
            menu->setName(kLong);
            return menu;
        };
    };
    const struct {
        const char *kind;
        std::function<Actor *(StageFixture &)> add;
    } rows[] = {
        {"menu", menuOrButton(false)},
        {"button", menuOrButton(true)},
        {"group",
         [&](StageFixture &stage) -> Actor * {
             // A 40 x 20 group with one member filling it.
             auto *group = new ActorGroup(10, 10, 40, 20);
             group->insertChild(new RectangleActor(kRed, 0, 0, 40, 20), 0);
             stage.scene->addActor(group, nullptr);
             group->setName(kLong);
             return group;
         }},
        {"banner",
         [&](StageFixture &stage) -> Actor * {
             auto *banner = new BannerActor(kLong);
             stage.scene->addActor(banner, nullptr);
             return banner;
         }},
        {"text",
         [&](StageFixture &stage) -> Actor * {
             return stage.addText(kLong, kRed, 10, 10, 300, 20);
         }},
        {"polygon with a deep shadow",
         [&](StageFixture &stage) -> Actor * {
             auto *polygon = new PolygonActor(kRed, 10, 10, 100, 100, false);
             for (const platform::Point &p : {platform::Point{0, 0}, platform::Point{100, 0},
                                              platform::Point{100, 100}, platform::Point{0, 100}})
                 polygon->insertPoint(p, -1);
             // A shadow depth of 100 is larger than the box's height of 20.
             polygon->setInitialShadow(100);
             stage.scene->addActor(polygon, nullptr);
             polygon->resetPlayState();
             return polygon;
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        // Each row gets its own fixture, so actors from earlier rows are never on the stage.
        StageFixture stage;
        Actor *actor = row.add(stage);
        stage.rebuild();
        platform::Canvas canvas(160, 60, kBackground);
        const Rect box{40, 20, 90, 40};
        findActorIconGroup(actor)->drawThumbnail(canvas, box);
        // The box holds 50 x 20 = 1000 pixels, so drawn is the number changed inside it.
        // everywhere is the number changed on all 160 x 60 pixels. The two are equal only when
        // nothing outside the box changed.
        const int drawn = box.width() * box.height() - countColor(canvas, box, kBackground);
        const int everywhere = 160 * 60 - countColor(canvas, Rect{0, 0, 160, 60}, kBackground);
        EXPECT_GT(drawn, 0) << "nothing drawn in the box";
        EXPECT_EQ(everywhere, drawn) << "ink outside the box";
    }
}

TEST(ContainerIconTest, LayerIconSpansItsActorsAndSortsByTheLayersIndex) {
    StageFixture stage;
    stage.scene->setUsesCommonForeground(true);
    stage.rebuild();
    auto *mainIcon = dynamic_cast<LayerIcon *>(findActorIconGroup(stage.scene->getMainLayer()));
    ASSERT_NE(mainIcon, nullptr);
    // An empty layer has an all-zero rectangle and no flags.
    EXPECT_EQ(mainIcon->getRect(), (Rect{0, 0, 0, 0})) << "no actors";
    EXPECT_EQ(mainIcon->getFlags(), 0u);
    stage.addRectangle(kRed, 40, 30, 20, 10);
    stage.addRectangle(kRed, 10, 50, 10, 10);
    // The union of (40, 30)-(60, 40) and (10, 50)-(20, 60). The icon follows the added actors
    // without a rebuild.
    EXPECT_EQ(mainIcon->getRect(), (Rect{10, 30, 60, 60}));
    uint32_t index = 0;
    ASSERT_TRUE(stage.scene->containsActor(stage.scene->getMainLayer(), &index));
    // The sort key equals the layer's index in the scene, so the foreground layer's later index
    // sorts it after the main layer.
    EXPECT_EQ(mainIcon->getSortKey(), int32_t(index));
    auto *frontIcon =
        dynamic_cast<LayerIcon *>(findActorIconGroup(stage.scene->getForegroundLayer()));
    ASSERT_NE(frontIcon, nullptr);
    EXPECT_GT(frontIcon->getSortKey(), mainIcon->getSortKey());
}

// A wizard's new menu has no members yet and holds the placeholder rectangle of 32000 x 32000
// while the wizard runs. It is selected as every new actor, yet the stage shows nothing of it:
// no selection frame runs along the page's edges and off across the stage.
TEST(ContainerIconTest, ASelectedMenuWithoutMembersDrawsNothingOnTheStage) {
    // Each outline mode: the path points' frames show in some of them.
    for (uint8_t mode : {0, 1, 2}) {
        SCOPED_TRACE("outline mode " + std::to_string(mode));
        StageFixture stage;
        stage.manager.setOutlineMode(mode);
        stage.rebuild();
        const platform::Canvas before = stage.paint();
        auto *menu = new MenuActor(false);
        ASSERT_TRUE(menu->getChildren().empty());
        stage.scene->addActor(menu, nullptr);
        // Adding the menu selects its icon group.
        ASSERT_EQ(stage.core->selection.size(), 1u);
        ASSERT_EQ(stage.core->getFirstSelected(), findActorIconGroup(menu));

        const platform::Canvas after = stage.paint();
        ASSERT_EQ(after.width(), before.width());
        ASSERT_EQ(after.height(), before.height());
        int changed = 0;
        // Starts inverted (left at the width, right at 0), so the first changed pixel sets every
        // edge through min and max.
        Rect where{after.width(), after.height(), 0, 0};
        for (int32_t y = 0; y < after.height(); ++y)
            for (int32_t x = 0; x < after.width(); ++x)
                if (after.pixelAt(x, y) != before.pixelAt(x, y)) {
                    ++changed;
                    where = Rect{std::min(where.left, x), std::min(where.top, y),
                                 std::max(where.right, x + 1), std::max(where.bottom, y + 1)};
                }
        EXPECT_EQ(changed, 0) << "pixels drawn for a menu without members, within (" << where.left
                              << ", " << where.top << ") - (" << where.right << ", " << where.bottom
                              << ")";
    }
}

TEST(ContainerIconTest, ANewActorInTheLayerEndsWithItsStartPointSelected) {
    StageFixture stage;
    stage.rebuild();
    // Added after the rebuild, the new actor gets its icons at once, with its start point
    // selected.
    RectangleActor *box = stage.addRectangle(kRed, 40, 30, 20, 10);
    ASSERT_EQ(stage.core->selection.size(), 1u);
    Icon *selected = stage.core->getFirstSelected();
    EXPECT_NE(dynamic_cast<StartPointIcon *>(selected), nullptr);
    EXPECT_EQ(selected->getParent(), findActorIconGroup(box));

    // While the selection is locked (a paste), nothing is selected.
    stage.core->selection.deselectAll();
    // With the selection locked, the added rectangle leaves nothing selected.
    stage.core->selection.lockSelection();
    stage.addRectangle(kRed, 80, 30, 20, 10);
    stage.core->selection.unlockSelection();
    EXPECT_FALSE(dynamic_cast<StartPointIcon *>(stage.core->getFirstSelected()));
}

TEST(ContainerIconTest, UngroupingAMenuOrABannerLeavesItsActorsInTheLayer) {
    StageFixture stage;
    auto *menu = new MenuActor(false);
    // Rebuilt before entering the scene so each container has members; the loop asserts this.
    menu->rebuild();
    auto *banner = new BannerActor("Hey");
    banner->rebuild();
    stage.scene->addActor(menu, nullptr);
    stage.scene->addActor(banner, nullptr);
    stage.rebuild();
    Layer *layer = stage.scene->getMainLayer();
    for (Actor *container : std::vector<Actor *>{menu, banner}) {
        const uint32_t members = dynamic_cast<ActorContainer *>(container)->getChildCount();
        ASSERT_GT(members, 0u);
        const uint32_t before = layer->getChildCount();
        stage.window.answers = {messagebox::kAnswerYes};
        EXPECT_EQ(
            findActorIconGroup(container)->doCommand(stage.core, CompositeActorIcon::kUngroupId),
            Icon::kCommandIconGone);
        // The container leaves the layer and its members take its place: before - 1 + members.
        EXPECT_EQ(layer->getChildCount(), before - 1 + members);
    }
    // No menu or banner remains in the layer, and every actor left has an active icon.
    for (Actor *actor : layer->getChildren()) {
        EXPECT_EQ(dynamic_cast<MenuActor *>(actor), nullptr);
        EXPECT_EQ(dynamic_cast<BannerActor *>(actor), nullptr);
        ActorIcon *icon = findActorIconGroup(actor);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isActive());
    }
    // Painting afterwards must still work with the new icons, although it checks no pixels.
    stage.paint();
}
