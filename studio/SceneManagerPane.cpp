/*
 * Builds the scene manager pane's window and child controls and draws its picture; all scene logic
 * is left to an owned SceneManager. The constructor creates the SceneManager first, so it is
 * registered with the production manager before any control can call it. It then lays out the
 * title, the four buttons whose callbacks forward to it and the roduz window over the production
 * manager's scene core, and fills the rows last.
 */
#include "studio/SceneManagerPane.h"

#include "didavude/window/HvOwlRoduz.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "studio/SceneManager.h"
#include "studio/StudioProductionManager.h"

#include <algorithm>

namespace {

const platform::RegisteredHelpContext kHelpUse{SceneManager::kHelpContext,
                                               "the scene manager's Help button"};

// The buttons' places, in pane pixels.
constexpr int32_t kButtonWidth = 50;
constexpr int32_t kButtonHeight = 20;

constexpr int32_t kButtonColumn = 148;
// With a least width of 204, the Delete and Help column (148 + 50) keeps a 4-pixel margin.
static_assert(SceneManagerPane::kLeast.cx >= kButtonColumn + kButtonWidth + 4,
              "the pane's least width holds the buttons of its right column");

platform::Rect buttonAt(int32_t x, int32_t y) {
    return {x, y, x + kButtonWidth, y + kButtonHeight};
}

// The pane's picture: three stacked scene frames, the front one with a horizon, 32 x 32
// pixels with its top-left corner at `at`.
void drawPicture(platform::Canvas &canvas, platform::Point at) {
    const uint32_t outline = platform::rgb(64, 64, 64);
    const uint32_t back = platform::rgb(200, 200, 200);
    const uint32_t sky = platform::rgb(120, 170, 230);
    const uint32_t ground = platform::rgb(90, 160, 80);
    canvas.selectPen(platform::Pen::solid(outline));
    // The back frames are drawn first, from n = 2 to n = 1, so each overlaps the one behind. For n
    // = 2 the frame is (x+8, y)–(x+32, y+16); for n = 1 it is (x+4, y+4)–(x+28, y+20).
    for (int32_t n = 2; n >= 1; --n) {
        canvas.selectBrush(platform::Brush::solid(back));
        canvas.rectangle({at.x + 4 * n, at.y + 4 + 4 * (2 - n) - 4, at.x + 24 + 4 * n,
                          at.y + 20 + 4 * (2 - n) - 4});
    }
    // The front frame covers the lower left and is drawn last, on top of the other two.
    const platform::Rect front{at.x, at.y + 12, at.x + 22, at.y + 30};
    // The top 11 rows are sky, and the rest down to the bottom is ground.
    canvas.fillRect({front.left, front.top, front.right, front.top + 11},
                    platform::Brush::solid(sky));
    canvas.fillRect({front.left, front.top + 11, front.right, front.bottom},
                    platform::Brush::solid(ground));
    // A null brush outlines the front frame without painting over the sky and ground.
    canvas.selectBrush(platform::Brush::null());
    canvas.rectangle(front);
    // One restore matches each of the three `selectBrush` calls above.
    canvas.restoreBrush();
    canvas.restoreBrush();
    canvas.restoreBrush();
    canvas.restorePen();
}

} // namespace

SceneManagerPane::SceneManagerPane(platform::Control &parent, StudioProductionManager &production)
    : manager(std::make_unique<SceneManager>(production)) {
    const platform::Size size = parent.clientSize();
    // The drawing window covers the parent's whole client area and sends its paint and size events
    // back to this pane.
    pane = std::make_unique<platform::DrawingWindow>(parent, platform::Rect{0, 0, size.cx, size.cy},
                                                     false, this);
    pane->alignToParent();
    title = std::make_unique<platform::Label>(*pane, platform::Point{40, 4}, SceneManager::kTitle);
    newButton = std::make_unique<platform::PushButton>(*pane, buttonAt(40, 26), "New...",
                                                       [this] { manager->newScene(); });
    editButton = std::make_unique<platform::PushButton>(*pane, buttonAt(94, 26), "Edit...",
                                                        [this] { manager->editCurrentScene(); });
    deleteButton = std::make_unique<platform::PushButton>(
        *pane, buttonAt(kButtonColumn, 26), "Delete", [this] { manager->deleteScene(); });
    // Help does nothing until `setHelp` installs a handler.
    helpButton =
        std::make_unique<platform::PushButton>(*pane, buttonAt(kButtonColumn, 4), "Help", [this] {
            if (showHelp)
                showHelp(SceneManager::kHelpContext);
        });
    // The rows start at kRowsTop. Their height is clamped to 0 when the parent is shorter than
    // that.
    rows = std::make_unique<HvOwlRoduz>(
        *pane, production.sceneRoduzCore, kRowsTitle, 0, SceneManager::kRowsTop, size.cx,
        std::max<int32_t>(size.cy - SceneManager::kRowsTop, 0), false);
    manager->refresh();
    // Listing the rows is no edit of the design.
    setSubjectChangedFlag(false);
}

SceneManagerPane::~SceneManagerPane() {
    // The windows go before the logic they call.
    rows.reset();
    newButton.reset();
    editButton.reset();
    deleteButton.reset();
    helpButton.reset();
    title.reset();
    pane.reset();
}

platform::PushButton *SceneManagerPane::button(int32_t id) {
    switch (id) {
    case SceneManager::kIdNew:
        return newButton.get();
    case SceneManager::kIdEdit:
        return editButton.get();
    case SceneManager::kIdDelete:
        return deleteButton.get();
    case SceneManager::kIdHelp:
        return helpButton.get();
    default:
        return nullptr;
    }
}

void SceneManagerPane::paint(platform::Canvas &canvas, const platform::Rect &clip) {
    canvas.fillRect(clip, platform::Brush::solid(platform::systemColor(platform::kColorBtnFace)));
    drawPicture(canvas, {3, 10});
}

void SceneManagerPane::sizeChanged(platform::Size clientSize) {
    // Size events that arrive before the rows exist are ignored.
    if (!rows)
        return;
    // The bottom edge is never above kRowsTop, so a short pane gives the rows zero height rather
    // than a negative one.
    rows->window().setBounds({0, SceneManager::kRowsTop, clientSize.cx,
                              std::max<int32_t>(clientSize.cy, SceneManager::kRowsTop)});
}
