/*
 * Drives the rows of a design-manager roduz through a host window. A fixture fills a test roduz
 * with one row per test element and sizes it; the tests then click, paint and remove elements to
 * check the layout, the eye and padlock buttons, the cut name and the row pictures. Element state
 * flows both ways: clicks on the buttons change the elements, and changes made on the elements
 * reach the buttons through their observers. The last tests check the ellipsis fitting and the
 * image icons on their own.
 */
#include "RoduzTestSupport.h"

#include "didavude/DesignElementStateIcon.h"
#include "didavude/DesignElementToggleButton.h"
#include "didavude/DesignManagerRoduzCore.h"
#include "didavude/ImageIcon.h"
#include "didavude/ProgramIcons.h"
#include "didavude/ResourceImageIcon.h"
#include "document/elements/IDesignElement.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "util/DrawUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

// A design element as the rows see it: a name, shown/hidden and locked/unlocked, telling its
// observers of each change as the model's elements do.
class TestElement : public TestSubject, public IDesignElement {
public:
    explicit TestElement(std::string text) { name = std::move(text); }
    // Visibility reaches observers as a plain change with no update data; the second test shows
    // the eye follows it all the same.
    void setVisible(bool on) override {
        shown = on;
        changed();
    }
    bool isVisible() const override { return shown; }
    // The lock reaches observers with an update naming kLocked or kUnlocked.
    void setLocked(bool on) override {
        locked = on;
        UpdateData data(this, on ? UpdateData::kLocked : UpdateData::kUnlocked);
        notify(&data);
    }
    bool isLocked() const override { return locked; }
    void setName(const std::string &text) override { name = text; }
    std::string getName() const override { return name; }
    Subject *getSubject() override { return this; }

    bool shown = true;
    bool locked = false;
};

// Lists its elements at indents 0, 1, 2, ... with picture `picture` on every row.
class TestListRoduz : public DesignManagerRoduzCore {
public:
    // Each element gets the next indent, so element 2 sits two steps in; the fourth test reads
    // that as a text left of 52.
    void addAllRows() override {
        int32_t indent = 0;
        for (TestElement *element : elements) {
            addElementRow(element, indent++);
            // icons->back() is the row addElementRow just appended: the icon list holds one entry
            // per element (five for five), so the buttons are not in it.
            static_cast<DesignElementStateIcon *>(icons->back())->setIconId(picture);
        }
        ++rebuilds;
    }
    std::vector<TestElement *> elements;
    int32_t picture = -1;
    int rebuilds = 0;
};

struct RowsFixture {
    // The elements are named "element 0", "element 1" and so on; the list's pointers borrow them
    // from owned.
    RowsFixture(int count) : list(new TestListRoduz), host(list) {
        for (int i = 0; i < count; ++i)
            owned.push_back(std::make_unique<TestElement>("element " + std::to_string(i)));
        for (auto &element : owned)
            list->elements.push_back(element.get());
    }
    DesignElementStateIcon *row(size_t i) const {
        return static_cast<DesignElementStateIcon *>((*list->getIcons())[i]);
    }
    // The roduz painted into a picture of the window's size.
    platform::Canvas paint() const {
        // 200 high holds the three rows (3 x 26 = 78 pixels) that the painting test checks.
        platform::Canvas canvas(list->getRoduzWidth(), 200);
        list->paintAll(canvas, true, Rect{0, 0, canvas.width(), canvas.height()});
        return canvas;
    }
    // Declared before host, so it is destroyed after it: the elements outlive the host and
    // whatever the host tears down.
    std::vector<std::unique_ptr<TestElement>> owned;
    TestListRoduz *list;
    HostedRoduz host;
};

// Scans r half-open, with left and top included and right and bottom not; true at the first pixel
// that differs from color.
bool anyPixelNot(const platform::Canvas &canvas, const Rect &r, uint32_t color) {
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            if (canvas.pixelAt(x, y) != color)
                return true;
    return false;
}

} // namespace

TEST(DesignElementRowsTest, RowsFillTheWindowsWidthAndStackTwentySixHigh) {
    RowsFixture rows(5);
    rows.list->sizeChanged(0, platform::Size{300, 400});
    ASSERT_EQ(5u, rows.list->getIcons()->size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Row i spans y 26*i to 26*i+26 across the full width. The buttons are in row coordinates,
        // the same for every row: 22 square, 2 in from the top, the padlock ending 2 from the
        // right (298) and the eye 2 left of it (252..274).
        EXPECT_EQ((Rect{0, int32_t(26 * i), 300, int32_t(26 * i + 26)}), rows.row(i)->getRect());
        EXPECT_EQ((Rect{252, 2, 274, 24}), rows.row(i)->getVisibilityButton()->getRect());
        EXPECT_EQ((Rect{276, 2, 298, 24}), rows.row(i)->getLockButton()->getRect());
        EXPECT_FALSE(rows.row(i)->getSelect());
    }
    // The extent is the window's width by the rows' total height, 5 x 26 = 130; sizing updated the
    // scroll range exactly once.
    EXPECT_EQ((platform::Size{300, 130}), rows.list->getExtent());
    EXPECT_EQ(1, rows.host.window.scrollRangeUpdates);
    EXPECT_FALSE(rows.list->isRebuilding());

    // With no elements, a rebuild leaves no rows and a zero-high extent but keeps the width.
    rows.list->elements.clear();
    rows.list->rebuild();
    EXPECT_EQ((platform::Size{300, 0}), rows.list->getExtent());
    EXPECT_TRUE(rows.list->getIcons()->empty());
}

TEST(DesignElementRowsTest, TheEyeAndThePadlockTurnTheElementsStateOver) {
    RowsFixture rows(2);
    rows.list->sizeChanged(0, platform::Size{300, 400});
    TestElement &second = *rows.owned[1];
    DesignElementToggleButton *eye = rows.row(1)->getVisibilityButton();
    DesignElementToggleButton *padlock = rows.row(1)->getLockButton();
    // A visible element shows the eye; an unlocked one shows no picture (-1).
    EXPECT_EQ(ProgramIcons::kEye, eye->getIconId());
    EXPECT_EQ(-1, padlock->getIconId());

    // Row 1 spans y 26..52, so y 36 is 10 into it, and x 260 falls inside the eye (252..274).
    clickMouse(*rows.list, Point{260, 26 + 10});
    EXPECT_FALSE(second.shown);
    EXPECT_EQ(-1, eye->getIconId());
    EXPECT_TRUE(rows.row(1)->getSelect()) << "the press selects the row";
    clickMouse(*rows.list, Point{260, 26 + 10});
    EXPECT_TRUE(second.shown);
    EXPECT_EQ(ProgramIcons::kEye, eye->getIconId());

    // x 290 falls inside the padlock (276..298) of the same row.
    clickMouse(*rows.list, Point{290, 26 + 10});
    EXPECT_TRUE(second.locked);
    EXPECT_EQ(ProgramIcons::kPadlock, padlock->getIconId());
    EXPECT_TRUE(rows.row(1)->getSelect()) << "locking keeps the row selected";
    EXPECT_FALSE(rows.owned[0]->locked);

    // A change made elsewhere shows on the buttons too.
    second.setLocked(false);
    // setLocked notifies with update data and setVisible with a plain change; each is picked up
    // without a click.
    second.setVisible(false);
    EXPECT_EQ(-1, padlock->getIconId());
    EXPECT_EQ(-1, eye->getIconId());

    // A click on the name only selects the row.
    clickMouse(*rows.list, Point{100, 10});
    EXPECT_TRUE(rows.row(0)->getSelect());
    EXPECT_TRUE(rows.owned[0]->shown);
    EXPECT_FALSE(rows.owned[0]->locked);
}

TEST(DesignElementRowsTest, AnElementGoingAwayTakesItsRowAndButtonsAlong) {
    RowsFixture rows(3);
    rows.list->sizeChanged(0, platform::Size{300, 400});
    // Destroying an element drops its row, and the rows after it move up, so row 1 now holds
    // element 2.
    rows.owned[1].reset();
    ASSERT_EQ(2u, rows.list->getIcons()->size());
    EXPECT_EQ(rows.owned[2].get(), rows.row(1)->getElement());
    // Element 2 is observed three times: by its row and by its eye and padlock buttons. Removing
    // the other element's row left them in place.
    EXPECT_EQ(3u, rows.owned[2]->getObserverCount()) << "the next row and its buttons stay";
    rows.owned[2]->setVisible(false);
    EXPECT_EQ(-1, rows.row(1)->getVisibilityButton()->getIconId());
}

TEST(DesignElementRowsTest, TheNameStartsAfterIndentAndPictureAndIsCutBeforeTheButtons) {
    RowsFixture rows(3);
    rows.list->picture = ProgramIcons::kPadlock;
    // An 80-character name is far wider than the 198 pixels between the text's left (52) and the
    // eye less 2 (250), so it must be cut.
    rows.owned[2]->setName(std::string(80, 'W'));
    rows.list->sizeChanged(0, platform::Size{300, 400});
    rows.list->selection.setSelection(rows.row(2), true);
    const Rect text = rows.row(2)->textRect();
    // Row 2 has indent 2, which comes to 30 pixels (15 a step); the 22-pixel picture then puts the
    // text at 52. Row 0's text starts at 0 + 22.
    EXPECT_EQ(30 + 22, text.left);
    // The text is 2 in from the row's top and bottom (row 2 spans 52..78), and it stops at 250, 2
    // left of the eye.
    EXPECT_EQ((Rect{52, 54, 250, 76}), text);

    platform::Canvas canvas = rows.paint();
    const uint32_t face = platform::systemColor(platform::kColorBtnFace);
    const uint32_t fill = DesignElementStateIcon::kSelectedFill;
    // The frame colour shows on the row's left edge at mid-height (52 + 13) and along its top
    // line.
    EXPECT_EQ(DesignElementStateIcon::kFrameColor, canvas.pixelAt(0, 52 + 13));
    EXPECT_EQ(DesignElementStateIcon::kFrameColor, canvas.pixelAt(150, 52));
    // The selected row's name: white on the fill, from 2 right of the fill's edge; the padlock
    // picture left of it at the row's indent.
    EXPECT_EQ(fill, canvas.pixelAt(52, 60));
    EXPECT_EQ(fill, canvas.pixelAt(53, 60));
    EXPECT_TRUE(anyPixelNot(canvas, Rect{54, 56, 64, 74}, fill));
    EXPECT_FALSE(anyPixelNot(canvas, Rect{246, 56, 250, 74}, fill)) << "cut with an ellipsis";
    EXPECT_TRUE(anyPixelNot(canvas, Rect{30, 54, 46, 70}, face));
    // The unselected first row: its picture at the row's left, its name in black from
    // 0 + 22 + 2, nothing between them.
    EXPECT_TRUE(anyPixelNot(canvas, Rect{1, 3, 16, 18}, face));
    EXPECT_FALSE(anyPixelNot(canvas, Rect{17, 3, 24, 23}, face));
    EXPECT_TRUE(anyPixelNot(canvas, Rect{24, 4, 80, 22}, face));
    // The eye shows in a visible element's button, nothing in a hidden one's.
    EXPECT_TRUE(anyPixelNot(canvas, Rect{253, 3, 273, 23}, face));
    // Hiding element 0 empties its button, and painting again shows the change.
    rows.owned[0]->setVisible(false);
    canvas = rows.paint();
    EXPECT_FALSE(anyPixelNot(canvas, Rect{253, 3, 273, 23}, face));
}

TEST(DesignElementRowsTest, EllipsisKeepsTheLongestPrefixThatFits) {
    std::shared_ptr<const platform::Font> font = interfaceFont();
    ASSERT_TRUE(font);
    const std::string text = "Scene with a long name";
    const int32_t whole = font->textExtent(text.data(), int(text.size())).cx;
    // fitWithEllipsis returns the whole text when it fits; otherwise it returns a prefix followed
    // by "..." that fits the width.
    EXPECT_EQ(text, fitWithEllipsis(*font, text, whole));
    const std::string cut = fitWithEllipsis(*font, text, whole - 1);
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ("...", cut.substr(cut.size() - 3));
    EXPECT_LE(font->textExtent(cut.data(), int(cut.size())).cx, whole - 1);
    EXPECT_EQ(text.substr(0, cut.size() - 3), cut.substr(0, cut.size() - 3));
    // One more character of prefix plus "..." overflows, so the prefix found is the longest that
    // fits.
    const std::string longer = text.substr(0, cut.size() - 2) + "...";
    EXPECT_GT(font->textExtent(longer.data(), int(longer.size())).cx, whole - 1);
    // At 2 pixels nothing fits, and the result is empty rather than a bare "...".
    EXPECT_EQ("", fitWithEllipsis(*font, text, 2));
}

namespace {

class CountingImageIcon : public ResourceImageIcon {
public:
    using ResourceImageIcon::ResourceImageIcon;
    // Counts calls to clicked() in place of the icon's own action.
    void clicked() override { ++clicks; }
    int clicks = 0;
};

} // namespace

TEST(DesignElementRowsTest, AnImageIconIsClickedButNeverSelectedAndHasNoMenu) {
    HostedRoduz host;
    auto *icon =
        new CountingImageIcon(host.core, Rect{10, 10, 32, 32}, -1, nullptr, ImageIcon::kRaised);
    host.core->addIcon(icon, false);
    clickMouse(*host.core, Point{20, 20});
    EXPECT_FALSE(icon->getSelect());
    // Across the core's mouse click and this direct click() call, which answers 0, clicked() ran
    // once in all.
    EXPECT_EQ(0, icon->click(Point{20, 20}, 0));
    EXPECT_EQ(1, icon->clicks);
    // A right press and release over the icon makes the host show no menu.
    host.core->rightButtonDown(mouseAt(20, 20, platform::kMouseRight));
    host.core->rightButtonUp(mouseAt(20, 20));
    EXPECT_EQ(0, host.window.menusShown);
}

TEST(DesignElementRowsTest, APictureSitsAtTheCornerOrOnePixelInsideItsFrame) {
    const uint32_t white = platform::rgb(255, 255, 255);
    HostedRoduz host;
    // Only a sunken frame without a picture.
    ResourceImageIcon bare(host.core, Rect{0, 0, 22, 22}, -1, nullptr, ImageIcon::kSunken);
    platform::Canvas frameOnly(22, 22);
    bare.paint(frameOnly, Rect{0, 0, 22, 22}, false);
    const uint32_t shadow = platform::systemColor(platform::kColorBtnShadow);
    // The sunken frame is shadow on the left and top edges and white on the right, and the inside
    // stays white: with no picture, only the frame is drawn.
    EXPECT_EQ(shadow, frameOnly.pixelAt(0, 10));
    EXPECT_EQ(shadow, frameOnly.pixelAt(10, 0));
    EXPECT_EQ(white, frameOnly.pixelAt(21, 10));
    EXPECT_FALSE(anyPixelNot(frameOnly, Rect{1, 1, 21, 21}, white));

    ResourceImageIcon plain(host.core, Rect{0, 0, 22, 22}, ProgramIcons::kPadlock, nullptr,
                            ImageIcon::kNoFrame);
    ResourceImageIcon framed(host.core, Rect{0, 0, 22, 22}, ProgramIcons::kPadlock, nullptr,
                             ImageIcon::kSunken);
    platform::Canvas a(22, 22), b(22, 22);
    plain.paint(a, Rect{0, 0, 22, 22}, false);
    framed.paint(b, Rect{0, 0, 22, 22}, false);
    int compared = 0;
    // Each picture pixel of the unframed icon at (x, y) appears at (x+1, y+1) in the sunken one,
    // so the frame moves the picture one pixel in.
    for (int32_t y = 0; y < ProgramIcons::kSize; ++y)
        for (int32_t x = 0; x < ProgramIcons::kSize; ++x) {
            EXPECT_EQ(a.pixelAt(x, y), b.pixelAt(x + 1, y + 1)) << x << "," << y;
            compared += a.pixelAt(x, y) != white;
        }
    EXPECT_GT(compared, 20) << "the padlock drew something";
}
