// Two roduz windows on a display of their own, used as a person would: the mouse selects,
// moves and resizes an icon, drags one into the other window, and the clipboard carries a copy
// across; what the windows show is read back from the screen. Each case runs in its own
// process on its own X server (see window.cmake).

#include "RoduzTestSupport.h"
#include "didavude/DragData.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "didavude/window/HvOwlRoduz.h"
#include "didavude/window/OwlWindowServices.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Form.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "trov/ClassFactory.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Application;
using platform::Point;
using platform::Rect;

namespace {

constexpr int kTimeoutMs = 5000;
const uint32_t kWhite = platform::rgb(255, 255, 255);
const uint32_t kGreen = 0x00FF00; // TestIcon's fill
const uint32_t kGridGrey = platform::rgb(128, 128, 128);
const char *const kProblem =
    "Illegal value entered for grid size. Please enter a value in the range 1-400.";

// A subject the clipboard can carry: a position, known to the test's class factory.
class PlacedSubject : public Subject {
public:
    static constexpr int16_t classId = 9161;
    PlacedSubject() = default;
    explicit PlacedSubject(ObjInputStream &in) : Subject(in) {}
    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override {
        Subject::write(out);
        out << x << y;
    }
    void read(ObjInputStream &in) override {
        Subject::read(in);
        in >> x >> y;
    }
    int32_t x = 0;
    int32_t y = 0;
};

Pobject *makePlaced(int16_t classId, ObjInputStream &in) {
    return classId == PlacedSubject::classId ? new PlacedSubject(in) : nullptr;
}

// A roduz that takes every dragged icon and every pasted subject as a new 40 x 30 icon.
class AcceptingCore : public HvRoduzCore {
public:
    ~AcceptingCore() override {
        removeAllIcons();
        for (Subject *s : pasted)
            delete s;
    }
    void dragCanAccept(DragData *data) override {
        phases.push_back(data->phase);
        data->accepted = true;
    }
    void dragDrop(DragData *data) override {
        drops.push_back(data->point);
        addIcon(new TestIcon(this, Rect{data->point.x, data->point.y, data->point.x + 40,
                                        data->point.y + 30}),
                false);
    }
    bool addPastedSubject(Subject *subject) override {
        pasted.push_back(subject);
        auto *placed = dynamic_cast<PlacedSubject *>(subject);
        if (placed)
            addIcon(new TestIcon(this, Rect{placed->x, placed->y, placed->x + 40, placed->y + 30},
                                 Icon::kDefaultFlags, placed),
                    false);
        return true;
    }
    std::vector<uint8_t> phases;
    std::vector<Point> drops;
    std::vector<Subject *> pasted;
};

// A form at a place of the desktop holding one roduz window that fills it.
struct RoduzForm {
    RoduzForm(const std::string &caption, Point at, HvRoduzCore *core) : form(caption, {300, 220}) {
        form.setBounds(Rect{at.x, at.y, at.x + 300, at.y + 220});
        roduz = std::make_unique<HvOwlRoduz>(form, core, caption, true);
    }
    bool show() {
        form.show();
        roduz->window().show();
        return Application::pumpUntil(
            [&] { return form.hasBeenShown() && roduz->window().isShown(); }, kTimeoutMs);
    }
    HvRoduzCore &core() { return *roduz->getCore(); }
    Point toScreen(Point logical) const {
        return roduz->window().clientToScreen(roduz->mapping().toDevice(logical));
    }
    // The window's pixels once `ok` holds for them (or the last grab after the timeout).
    platform::WindowImage grabWhen(const std::function<bool(const platform::WindowImage &)> &ok) {
        platform::WindowImage image;
        Application::pumpUntil(
            [&] {
                image = roduz->window().grab();
                return !image.empty() && ok(image);
            },
            kTimeoutMs);
        return image;
    }
    uint32_t pixel(const platform::WindowImage &image, Point logical) const {
        const Point d = roduz->mapping().toDevice(logical);
        return image.at(d.x, d.y);
    }
    void keepEvidence(const platform::WindowImage &image, const char *name) const {
        const std::string path = std::string(KIVO_GUI_ARTEFACTS) + "/" + name + ".png";
        if (image.savePng(path))
            std::fprintf(stderr, "screen kept in %s\n", path.c_str());
    }

    platform::Form form;
    std::unique_ptr<HvOwlRoduz> roduz;
};

// Presses at `from`, moves in steps to `to` and releases there, as a hand would: after a pause
// longer than a double click, so the press is not taken as the second click of one.
void dragOnScreen(Point from, Point to, const std::function<bool()> &released) {
    Application::pumpUntil([] { return false; }, 500);
    platform::SyntheticInput::moveMouse(from);
    Application::pump();
    platform::SyntheticInput::pressLeft();
    Application::pump();
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        platform::SyntheticInput::moveMouse(
            Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        Application::pumpUntil([] { return false; }, 15);
    }
    platform::SyntheticInput::releaseLeft();
    Application::pumpUntil(released, kTimeoutMs);
}

Point centreOf(const Rect &r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST(RoduzWindowTest, TheMouseSelectsMovesAndResizesAnIconOneUndoStepPerRelease) {
    ChangeManager::dropHistory();
    TestSubject subject;
    auto *core = new HvRoduzCore;
    core->scrollable = true;
    RoduzForm a("Roduz A", Point{20, 20}, core);
    core->setGridSize(25, 25);
    core->setGridVisible(true);
    core->setSnapToGrid(true);
    auto *icon = new TestIcon(core, Rect{50, 50, 100, 90}, Icon::kDefaultFlags, &subject);
    core->addIcon(icon, false);
    ASSERT_TRUE(a.show());

    // The grid's dots, the icon and the background as painted.
    platform::WindowImage image = a.grabWhen([&](const platform::WindowImage &i) {
        return a.pixel(i, Point{75, 70}) == kGreen && a.pixel(i, Point{25, 25}) == kGridGrey;
    });
    EXPECT_EQ(a.pixel(image, Point{75, 70}), kGreen);
    EXPECT_EQ(a.pixel(image, Point{25, 25}), kGridGrey);
    EXPECT_EQ(a.pixel(image, Point{150, 125}), kGridGrey);
    EXPECT_EQ(a.pixel(image, Point{30, 25}), kWhite);
    EXPECT_EQ(a.pixel(image, Point{75, 25}), kGridGrey) << "a dot outside the icon";
    EXPECT_NE(a.pixel(image, Point{75, 75}), kGridGrey) << "no dot shows through the icon";
    const int buffers = a.roduz->window().bufferGeneration();

    // A click selects: the handles show (black boxes around white insides).
    platform::SyntheticInput::click(a.toScreen(Point{75, 70}));
    ASSERT_TRUE(Application::pumpUntil([&] { return icon->getSelect(); }, kTimeoutMs));
    Rect handles[8];
    icon->getHandleRects(handles);
    image = a.grabWhen([&](const platform::WindowImage &i) {
        return a.pixel(i, Point{handles[0].left, handles[0].top}) == 0;
    });
    for (const Rect &h : handles) {
        EXPECT_EQ(a.pixel(image, Point{h.left, h.top}), 0u)
            << "handle at " << h.left << "," << h.top;
    }
    EXPECT_EQ(a.roduz->window().bufferGeneration(), buffers) << "a repaint remade the buffer";

    // A move by (40, 27) lands on the grid: the top-left snaps from (90, 77) to (100, 75).
    dragOnScreen(a.toScreen(Point{75, 70}), a.toScreen(Point{115, 97}),
                 [&] { return ChangeManager::instance()->getUndoCount() == 1; });
    EXPECT_EQ(icon->getRect(), (Rect{100, 75, 150, 115}));
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u);
    image = a.grabWhen([&](const platform::WindowImage &i) {
        return a.pixel(i, Point{125, 95}) == kGreen && a.pixel(i, Point{60, 60}) == kWhite;
    });
    EXPECT_EQ(a.pixel(image, Point{125, 95}), kGreen);
    EXPECT_EQ(a.pixel(image, Point{60, 60}), kWhite) << "the old place was not repainted";

    // The bottom-right handle drags the icon larger; the top-left stays.
    icon->getHandleRects(handles);
    Rect corner = handles[0];
    for (const Rect &h : handles)
        if (h.left >= corner.left && h.top >= corner.top)
            corner = h;
    dragOnScreen(a.toScreen(centreOf(corner)),
                 a.toScreen(Point{centreOf(corner).x + 30, centreOf(corner).y + 20}),
                 [&] { return ChangeManager::instance()->getUndoCount() == 2; });
    const Rect resized = icon->getRect();
    EXPECT_EQ(resized.left, 100);
    EXPECT_EQ(resized.top, 75);
    EXPECT_GT(resized.right, 160);
    EXPECT_GT(resized.bottom, 125);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 2u) << "one step per release";
    image = a.grabWhen([&](const platform::WindowImage &i) {
        return a.pixel(i, Point{155, 120}) == kGreen;
    });
    EXPECT_EQ(a.pixel(image, Point{155, 120}), kGreen);

    // Undo through the window's command takes back the resize only.
    EXPECT_TRUE(a.roduz->isCommandEnabled(HvOwlRoduz::kCmUndo));
    EXPECT_TRUE(a.roduz->doCommand(HvOwlRoduz::kCmUndo));
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u);

    // A larger window remakes the back buffer once.
    a.form.setBounds(Rect{20, 20, 360, 260});
    Application::pumpUntil([&] { return a.roduz->window().bufferGeneration() > buffers; },
                           kTimeoutMs);
    EXPECT_EQ(a.roduz->window().bufferGeneration(), buffers + 1);

    // Content beyond the client area brings the scroll bars; scrolled, it shows.
    const platform::Size before = a.roduz->getServices()->getScrollRange();
    EXPECT_EQ(before, (platform::Size{0, 0})) << "everything fitted";
    auto *far = new TestIcon(core, Rect{500, 300, 540, 330});
    far->fill = platform::rgb(0, 0, 255);
    core->addIcon(far, false);
    EXPECT_GT(a.roduz->getServices()->getScrollRange().cx, 0);
    EXPECT_GT(a.roduz->getServices()->getScrollRange().cy, 0);
    // The bars take room from the client area once they show; the range then grows to cover
    // what no longer fits: the part of the extent beyond the real client area.
    OwlWindowServices *services = a.roduz->getServices();
    const auto rangeFitsClient = [&] {
        const platform::Size extent = core->getExtent(), client = services->clientSize();
        return services->getScrollRange() == platform::Size{std::max(0, extent.cx - client.cx),
                                                            std::max(0, extent.cy - client.cy)};
    };
    EXPECT_TRUE(Application::pumpUntil(rangeFitsClient, kTimeoutMs))
        << "range " << services->getScrollRange().cx << "x" << services->getScrollRange().cy
        << ", client " << services->clientSize().cx << "x" << services->clientSize().cy;
    const platform::Size range = services->getScrollRange();
    EXPECT_GT(range.cx, 0);
    EXPECT_GT(range.cy, 0);
    core->scrollTo(Point{range.cx, range.cy});
    image = a.grabWhen([&](const platform::WindowImage &i) {
        return a.roduz->mapping().scroll.x > 0 && a.pixel(i, Point{520, 315}) == far->fill;
    });
    EXPECT_EQ(a.pixel(image, Point{520, 315}), far->fill);
    EXPECT_GT(a.roduz->mapping().scroll.y, 0);
    if (HasFailure())
        a.keepEvidence(a.roduz->window().grab(), "roduz-edit");
    ChangeManager::dropHistory();
}

TEST(RoduzWindowTest, AnIconGoesToTheOtherWindowByDragAndByTheClipboard) {
    ScopedModelObjectFactory factory(makePlaced);
    ChangeManager::dropHistory();
    PlacedSubject subject;
    subject.x = 150;
    subject.y = 140;
    auto *sourceCore = new HvRoduzCore;
    RoduzForm a("Roduz A", Point{20, 20}, sourceCore);
    auto *icon = new TestIcon(sourceCore, Rect{40, 40, 80, 70},
                              Icon::kDefaultFlags | Icon::iconDragSource, &subject);
    sourceCore->addIcon(icon, false);
    auto *targetCore = new AcceptingCore;
    RoduzForm b("Roduz B", Point{420, 20}, targetCore);
    ASSERT_TRUE(a.show());
    ASSERT_TRUE(b.show());
    b.grabWhen([&](const platform::WindowImage &i) { return b.pixel(i, Point{5, 5}) == kWhite; });

    // Dragged out of A and released over B at (100, 60) of B.
    dragOnScreen(a.toScreen(Point{60, 55}), b.toScreen(Point{100, 60}),
                 [&] { return !targetCore->drops.empty(); });
    ASSERT_EQ(targetCore->drops.size(), 1u);
    EXPECT_EQ(targetCore->drops[0].x, 100);
    EXPECT_EQ(targetCore->drops[0].y, 60);
    // B heard an enter, then (perhaps) overs, and the leave before the drop.
    ASSERT_GE(targetCore->phases.size(), 2u);
    EXPECT_EQ(targetCore->phases.front(), DragData::kPhaseEnter);
    EXPECT_EQ(targetCore->phases.back(), DragData::kPhaseLeave);
    EXPECT_EQ(sourceCore->getDragData(), nullptr);
    platform::WindowImage image = b.grabWhen([&](const platform::WindowImage &i) {
        return b.pixel(i, Point{120, 75}) == kGreen;
    });
    EXPECT_EQ(b.pixel(image, Point{120, 75}), kGreen);
    EXPECT_EQ(b.pixel(image, Point{90, 75}), kWhite);
    if (HasFailure())
        b.keepEvidence(image, "roduz-drag");

    // Copy in A, paste in B: B makes an icon for the subject that came across.
    ASSERT_TRUE(icon->getSelect());
    EXPECT_TRUE(a.roduz->doCommand(HvOwlRoduz::kCmCopy));
    EXPECT_TRUE(b.roduz->isCommandEnabled(HvOwlRoduz::kCmPaste));
    EXPECT_TRUE(b.roduz->doCommand(HvOwlRoduz::kCmPaste));
    ASSERT_EQ(targetCore->pasted.size(), 1u);
    EXPECT_NE(targetCore->pasted[0], &subject) << "a copy, not the original";
    image = b.grabWhen([&](const platform::WindowImage &i) {
        return b.pixel(i, Point{170, 155}) == kGreen;
    });
    EXPECT_EQ(b.pixel(image, Point{170, 155}), kGreen);
    EXPECT_EQ(sourceCore->getIcons()->size(), 1u) << "copy keeps the source's icons";
    if (HasFailure())
        b.keepEvidence(image, "roduz-paste");

    // A right click on the icon opens its menu; the entry chosen reaches the icon.
    platform::ScriptedUser user;
    user.when(
        "the icon's menu open", [] { return platform::PopupMenu::isOpen(); },
        [] {
            platform::SyntheticInput::press(platform::Key::Down);
            platform::SyntheticInput::press(platform::Key::Enter);
        });
    user.start();
    Application::pumpUntil([] { return false; }, 500);
    platform::SyntheticInput::rightClick(a.toScreen(Point{60, 55}));
    Application::pumpUntil([&] { return !icon->commands.empty(); }, kTimeoutMs);
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    ASSERT_EQ(icon->commands.size(), 1u);
}

// A core that tells when it goes.
class WatchedCore : public HvRoduzCore {
public:
    explicit WatchedCore(bool &gone) : gone(gone) {}
    ~WatchedCore() override { gone = true; }
    bool &gone;
};

TEST(RoduzWindowTest, WindowAndCoreOwnEachOtherAsToldWhicheverGoesFirst) {
    platform::Form form("Roduz owners", {200, 150});
    form.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return form.hasBeenShown(); }, kTimeoutMs));

    bool ownedGone = false;
    auto owned = std::make_unique<HvOwlRoduz>(form, new WatchedCore(ownedGone), "owned", true);
    owned.reset();
    EXPECT_TRUE(ownedGone) << "a window that owns its core deletes it";

    bool sharedGone = false;
    auto *shared = new WatchedCore(sharedGone);
    auto window = std::make_unique<HvOwlRoduz>(form, shared, "shared", false);
    EXPECT_EQ(shared->getWindowServices(), static_cast<WindowServices *>(window->getServices()));
    window.reset();
    EXPECT_FALSE(sharedGone);
    EXPECT_EQ(shared->getWindowServices(), nullptr) << "the core was left pointing at the window";

    // The core goes first: the window forwards nothing and still paints.
    window = std::make_unique<HvOwlRoduz>(form, shared, "shared", false);
    window->window().show();
    delete shared;
    EXPECT_TRUE(sharedGone);
    EXPECT_EQ(window->getCore(), nullptr);
    EXPECT_FALSE(window->isCommandEnabled(HvOwlRoduz::kCmCopy));
    EXPECT_TRUE(window->doCommand(HvOwlRoduz::kCmCopy));
    window->window().invalidateAll();
    Application::pumpUntil([] { return false; }, 100);

    // The frame goes first: the window object is left over and harmless.
    bool lateGone = false;
    window = std::make_unique<HvOwlRoduz>(form, new WatchedCore(lateGone), "late", true);
    form.close();
    Application::pumpUntil([&] { return !form.exists(); }, kTimeoutMs);
    EXPECT_FALSE(window->window().exists());
    window->getCore()->invalidateAll();
    platform::Clipboard::clear();
    window->doCommand(HvOwlRoduz::kCmPaste);
    window.reset();
    EXPECT_TRUE(lateGone);
}

// A command chosen in a roduz window's context menu that the window does not run itself goes on
// to the program's command table. One that throws there is reported in a box, and the commands
// chosen after it still reach the table: the window's guard against sending a command round
// again is lifted whatever way the command ended.
TEST(RoduzWindowTest, AForwardedCommandThatThrowsLeavesTheNextOnesWorking) {
    constexpr int32_t kBroken = 30001;
    constexpr int32_t kNext = 30002;
    std::vector<int32_t> taken;
    HvOwlRoduz::setBaseCommandTable([&](int32_t id) {
        taken.push_back(id);
        if (id == kBroken)
            throw std::runtime_error("The command broke.");
        return true;
    });
    RoduzForm a("Roduz A", Point{20, 20}, new HvRoduzCore);
    ASSERT_TRUE(a.show());
    platform::ScriptedUser user;
    user.when(
        "the box that reports the broken command",
        [] { return platform::windowShown("Kivo", "The command broke."); },
        [] {
            platform::focusShownWindow("Kivo");
            platform::SyntheticInput::press(platform::Key::Enter);
        });
    user.start();
    // As the context menu hands on its choice: after the press that opened it.
    a.roduz->postCommand(kBroken);
    EXPECT_TRUE(Application::pumpUntil(
        [&] { return user.finished() && !platform::windowShown("Kivo"); }, kTimeoutMs))
        << "gave up at: " << user.gaveUpAt();
    a.roduz->postCommand(kNext);
    EXPECT_TRUE(Application::pumpUntil([&] { return taken.size() == 2; }, kTimeoutMs));
    EXPECT_EQ(taken, (std::vector<int32_t>{kBroken, kNext}));
    HvOwlRoduz::setBaseCommandTable(nullptr);
}

TEST(RoduzWindowTest, GridOptionsRefuseStepsOutsideOneToFourHundredAndSetBothSteps) {
    auto *core = new HvRoduzCore;
    RoduzForm a("Roduz A", Point{20, 20}, core);
    core->setGridSize(25, 10);
    ASSERT_TRUE(a.show());
    auto dialogUp = [] { return platform::windowReady("Grid Options"); };
    auto enterInStep = [](const std::string &text) {
        return [text] {
            platform::focusShownWindow("Grid Options");
            platform::Dialog *dialog = platform::Dialog::running();
            dialog->setText(104, "");
            dialog->focus(104);
            platform::SyntheticInput::type(text);
            platform::SyntheticInput::press(platform::Key::Enter);
        };
    };
    auto answerProblem = [] {
        platform::focusShownWindow("Invalid grid size");
        platform::SyntheticInput::press(platform::Key::Enter);
    };
    std::string shownStep;
    bool shownUnticked = false;
    platform::ScriptedUser user;
    user.when("the dialog with the roduz's step", dialogUp,
              [&] {
                  platform::Dialog *dialog = platform::Dialog::running();
                  shownStep = dialog->text(104);
                  shownUnticked = !dialog->checked(101) && !dialog->checked(102);
                  const Rect box = dialog->controlBounds(101);
                  platform::SyntheticInput::click(
                      dialog->clientToScreen({box.left + 6, (box.top + box.bottom) / 2}));
              })
        .when(
            "Show grid ticked", [] { return platform::Dialog::running()->checked(101); },
            enterInStep("0"));
    for (const char *refused : {"401", "ten", "-5"}) {
        user.when(
                std::string("the range message before ") + refused,
                [] { return platform::windowShown("Invalid grid size", kProblem); }, answerProblem)
            .when(
                std::string("the dialog still open for ") + refused,
                [&] { return !platform::windowShown("Invalid grid size") && dialogUp(); },
                enterInStep(refused));
    }
    user.when(
            "the range message before 400",
            [] { return platform::windowShown("Invalid grid size", kProblem); }, answerProblem)
        .when(
            "the dialog still open for 400",
            [&] { return !platform::windowShown("Invalid grid size") && dialogUp(); },
            enterInStep("400"));
    user.start();
    EXPECT_TRUE(a.roduz->doCommand(HvOwlRoduz::kCmGridOptions));
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    EXPECT_EQ(shownStep, "25");
    EXPECT_TRUE(shownUnticked);
    EXPECT_EQ(core->getGridSize(), (platform::Size{400, 400})) << "both steps take the value";
    EXPECT_TRUE(core->getGridVisible());
    EXPECT_FALSE(core->getSnapToGrid());

    // Cancel changes nothing.
    platform::ScriptedUser canceller;
    canceller.when("the dialog again", dialogUp, [] {
        platform::focusShownWindow("Grid Options");
        platform::Dialog::running()->setText(104, "1");
        platform::SyntheticInput::press(platform::Key::Escape);
    });
    canceller.start();
    a.roduz->doCommand(HvOwlRoduz::kCmGridOptions);
    EXPECT_TRUE(canceller.finished()) << "gave up at: " << canceller.gaveUpAt();
    EXPECT_EQ(core->getGridSize(), (platform::Size{400, 400}));
}

} // namespace

int main(int argc, char **argv) {
    return gui_test::runWindowTests(argc, argv, "Kivo roduz checks");
}
