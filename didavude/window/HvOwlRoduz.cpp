/*
 * Connects a drawing window to a roduz core. The constructors make the services and the drawing
 * window, then hand the services to the core. Window events and command ids reach the core through
 * guarded, which turns exceptions into a message box, and ids the window lacks go on to a shared
 * base table. Once core is cleared, by forgetCore or the destructor, every forward does nothing.
 * postCommand defers a command through the application and checks a weak pointer to the window's
 * life token before running it.
 */
#include "didavude/window/HvOwlRoduz.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/window/OwlWindowServices.h"
#include "platform/Canvas.h"
#include "platform/gui/Application.h"
#include "trov/TrovException.h"

#include <exception>
#include <string>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// A function-local static, built on first use and shared by every window.
std::function<bool(int32_t)> &baseCommandTable() {
    static std::function<bool(int32_t)> table;
    return table;
}

// True while a command is on its way through the base table: the command map may hand an id
// back to a window, which must not send it round again.
bool forwarding = false;

// The client area from 0,0, so the drawing window covers its parent.
Rect fillingParent(platform::Control &parent) {
    const Size s = parent.clientSize();
    return Rect{0, 0, s.cx, s.cy};
}

} // namespace

HvOwlRoduz::HvOwlRoduz(platform::Control &parent) : core(new HvRoduzCore) {
    // Made first, because setupWindow hands these services to the core; true makes them own the
    // new core.
    services = std::make_unique<OwlWindowServices>(this, true);
    drawing = std::make_unique<platform::DrawingWindow>(parent, fillingParent(parent),
                                                        core->scrollable, this);
    // An empty title leaves the core's own title.
    setupWindow(std::string());
}

HvOwlRoduz::HvOwlRoduz(platform::Control &parent, HvRoduzCore *core, const std::string &title,
                       bool ownsCore)
    : core(core) {
    services = std::make_unique<OwlWindowServices>(this, ownsCore);
    drawing = std::make_unique<platform::DrawingWindow>(parent, fillingParent(parent),
                                                        core->scrollable, this);
    setupWindow(title);
}

HvOwlRoduz::HvOwlRoduz(platform::Control &parent, HvRoduzCore *core, const std::string &title,
                       int32_t x, int32_t y, int32_t width, int32_t height, bool ownsCore)
    : core(core) {
    services = std::make_unique<OwlWindowServices>(this, ownsCore);
    // Width and height become the far corner: x 10, y 20, width 300, height 200 give 10,20 to
    // 310,220.
    drawing = std::make_unique<platform::DrawingWindow>(parent, Rect{x, y, x + width, y + height},
                                                        core->scrollable, this);
    setupWindow(title);
}

HvOwlRoduz::~HvOwlRoduz() {
    // The services delete an owned core or unhook a shared one; then the window goes.
    services.reset();
    // From here on guarded forwards nothing, so events raised while the drawing window is torn
    // down no longer reach the core.
    core = nullptr;
    drawing.reset();
}

void HvOwlRoduz::setupWindow(const std::string &title) {
    core->setWindowServices(services.get());
    if (!title.empty())
        core->setTitle(title);
    core->initView();
}

HvOwlRoduz *HvOwlRoduz::of(platform::DrawingWindow *window) {
    // Null when the window's client is not a roduz window.
    return window ? dynamic_cast<HvOwlRoduz *>(window->client()) : nullptr;
}

template <class F> void HvOwlRoduz::guarded(F &&forward) {
    if (!core)
        return;
    try {
        forward();
    } catch (const std::exception &e) {
        // The edit under way ends; the session goes on.
        if (core)
            core->mouseCaptureLost();
        if (drawing)
            drawing->releaseMouse();
        if (core)
            core->messageBox(e.what(), "Kivo", 0x10);
    }
}

// ----- commands -----

bool HvOwlRoduz::doCommand(int32_t id) {
    // The context range, 23001 to 23050, is checked before the switch, so those ids never reach
    // the base table.
    if (id >= kFirstContextCommand && id <= kLastContextCommand) {
        contextCommand(id);
        return true;
    }
    switch (id) {
    case kCmUndo:
        cmUndo();
        return true;
    case kCmCut:
        cmCut();
        return true;
    case kCmCopy:
        cmCopy();
        return true;
    case kCmPaste:
        cmPaste();
        return true;
    case kCmDelete:
        cmDelete();
        return true;
    case kCmRedo:
        cmRedo();
        return true;
    case kCmJustifyLeft:
        cmJustifyLeft();
        return true;
    case kCmJustifyCentre:
        cmJustifyCentre();
        return true;
    case kCmJustifyRight:
        cmJustifyRight();
        return true;
    case kCmSendToBack:
        cmSendToBack();
        return true;
    case kCmBringToFront:
        cmBringToFront();
        return true;
    case kCmGridOptions:
        cmGridOptions();
        return true;
    default: {
        const std::function<bool(int32_t)> &table = baseCommandTable();
        // Refused when no table is set or a forward is already under way, so an id the table hands
        // back ends here as unhandled.
        if (!table || forwarding)
            return false;
        forwarding = true;
        bool handled = false;
        try {
            handled = table(id);
        } catch (...) {
            forwarding = false;
            throw;
        }
        forwarding = false;
        return handled;
    }
    }
}

void HvOwlRoduz::setBaseCommandTable(std::function<bool(int32_t)> table) {
    baseCommandTable() = std::move(table);
}

bool HvOwlRoduz::hasBaseCommandTable() { return static_cast<bool>(baseCommandTable()); }

void HvOwlRoduz::postCommand(int32_t id) {
    // The callback also captures this, so it checks the weak pointer first. Once the window's life
    // token is gone, it does nothing.
    std::weak_ptr<int> alive = life;
    platform::Application::callAfter([this, alive, id] {
        // A forwarded command runs the program's handlers, which report nothing of their own.
        if (!alive.expired())
            guarded([&] { doCommand(id); });
    });
}

// Each editing command asks the core whether it applies now; without a core every id is disabled.
bool HvOwlRoduz::isCommandEnabled(int32_t id) const {
    switch (id) {
    case kCmUndo:
        return ceUndo();
    case kCmCut:
        return ceCut();
    case kCmCopy:
        return ceCopy();
    case kCmPaste:
        return cePaste();
    case kCmDelete:
        return ceDelete();
    case kCmRedo:
        return ceRedo();
    case kCmJustifyLeft:
    case kCmJustifyCentre:
    case kCmJustifyRight:
    case kCmSendToBack:
    case kCmBringToFront:
    case kCmGridOptions:
        // These commands are enabled whenever a core is there.
        return core != nullptr;
    default:
        // Ids outside the context range are disabled, so base-table commands are not reported as
        // enabled here.
        return id >= kFirstContextCommand && id <= kLastContextCommand && core;
    }
}

bool HvOwlRoduz::idleAction() { return core ? core->idleAction() : false; }

void HvOwlRoduz::activated() {
    guarded([&] { core->activated(); });
}

void HvOwlRoduz::mdiActivated() {
    guarded([&] { core->mdiActivated(); });
}

int HvOwlRoduz::addMenuItems(PlatformMenu &menu, int32_t x, int32_t y) {
    return core ? core->addMenuItems(menu, x, y) : 0;
}

bool HvOwlRoduz::addIcon(Icon *icon) { return core ? core->addIcon(icon, true) : false; }

void HvOwlRoduz::removeAllIcons() {
    guarded([&] { core->removeAllIcons(); });
}

void HvOwlRoduz::refreshPage() {
    guarded([&] { core->refreshPage(); });
}

void HvOwlRoduz::contextCommand(int32_t menuId) {
    guarded([&] { core->contextCommand(menuId); });
}

void HvOwlRoduz::subjectUpdate(UpdateData *data) {
    guarded([&] { core->subjectUpdate(data); });
}

void HvOwlRoduz::observeSubject(Subject *subject) {
    guarded([&] { core->observeSubject(subject); });
}

void HvOwlRoduz::copyOrCut(int32_t mode) {
    guarded([&] { core->copyOrCut(mode); });
}

void HvOwlRoduz::cmCut() {
    guarded([&] { core->cut(); });
}
bool HvOwlRoduz::ceCut() const { return core && core->enableCopy(); }
void HvOwlRoduz::cmCopy() {
    guarded([&] { core->copy(); });
}
bool HvOwlRoduz::ceCopy() const { return core && core->enableCopy(); }
void HvOwlRoduz::cmPaste() {
    guarded([&] { core->paste(); });
}
bool HvOwlRoduz::cePaste() const { return core && core->enablePaste(); }
void HvOwlRoduz::cmDelete() {
    guarded([&] { core->deleteSelection(); });
}
bool HvOwlRoduz::ceDelete() const { return core && core->enableDelete(); }
void HvOwlRoduz::cmUndo() {
    guarded([&] { core->undo(); });
}
bool HvOwlRoduz::ceUndo() const { return core && core->canUndo(); }
void HvOwlRoduz::cmRedo() {
    guarded([&] { core->redo(); });
}
bool HvOwlRoduz::ceRedo() const { return core && core->canRedo(); }
void HvOwlRoduz::cmGridOptions() {
    guarded([&] { core->showGridOptions(); });
}
void HvOwlRoduz::cmJustifyCentre() {
    guarded([&] { core->justifyCentre(); });
}
void HvOwlRoduz::cmJustifyLeft() {
    guarded([&] { core->justifyLeft(); });
}
void HvOwlRoduz::cmJustifyRight() {
    guarded([&] { core->justifyRight(); });
}
void HvOwlRoduz::cmBringToFront() {
    guarded([&] { core->moveSelectionToTop(); });
}
void HvOwlRoduz::cmSendToBack() {
    guarded([&] { core->moveSelectionToBottom(); });
}
void HvOwlRoduz::setPageSize(int32_t width, int32_t height, bool refresh) {
    guarded([&] { core->setPageSize(width, height, refresh); });
}
void HvOwlRoduz::detachIcon(Icon *icon) {
    guarded([&] { core->detachIcon(icon); });
}
void HvOwlRoduz::evDestroyClipboard() {
    guarded([&] { core->clipboardDestroyed(); });
}
void HvOwlRoduz::evMove() {
    guarded([&] { core->windowMoved(); });
}
int32_t HvOwlRoduz::getUnits() const { return core ? core->getUnits() : 1; }

void HvOwlRoduz::setGridVisible(bool on) {
    if (core)
        core->setGridVisible(on);
}

// ----- drawing window events -----

void HvOwlRoduz::paint(platform::Canvas &canvas, const Rect &clip) {
    // Without a core the clip is filled white and nothing is mapped.
    if (!core) {
        canvas.fillRect(clip, platform::Brush::solid(0xFFFFFF));
        return;
    }
    guarded([&] {
        // The page's place depends on the client size and the icons, so it is found anew at
        // every paint; the mouse then maps through the same numbers.
        core->setViewOrigin(canvas);
        // Outside page mode the page offset is zero, so only the scroll position moves the canvas.
        viewMapping.viewOrigin = core->isPageMode() ? core->getViewOrigin() : Point{};
        viewMapping.scroll = drawing->scrollPosition();
        canvas.setOrigin(viewMapping.canvasOrigin());
        // The clip is passed in the core's logical coordinates, through the same mapping the
        // canvas now uses.
        core->paintAll(canvas, false, viewMapping.toLogical(clip));
    });
}

void HvOwlRoduz::mouse(platform::MouseAction action, const platform::MouseEvent &event) {
    using platform::MouseAction;
    guarded([&] {
        switch (action) {
        case MouseAction::LeftDown:
            core->leftButtonDown(event);
            break;
        case MouseAction::LeftUp:
            core->leftButtonUp(event);
            break;
        case MouseAction::LeftDoubleClick:
            core->leftButtonDoubleClick(event);
            break;
        case MouseAction::Move:
            core->mouseMove(event);
            break;
        case MouseAction::RightDown:
            core->rightButtonDown(event);
            break;
        case MouseAction::RightUp:
            core->rightButtonUp(event);
            break;
        }
    });
}

bool HvOwlRoduz::keyDown(const platform::KeyEvent &event) {
    switch (event.keyCode) {
    case platform::kKeyTab:
    case platform::kKeyLeft:
    case platform::kKeyUp:
    case platform::kKeyRight:
    case platform::kKeyDown:
        guarded([&] { core->keyPressed(event); });
        // The key counts as handled only when a core took it; other keys are left to the toolkit.
        return core != nullptr;
    default:
        return false;
    }
}

void HvOwlRoduz::sizeChanged(Size clientSize) {
    guarded([&] { core->sizeChanged(0, clientSize); });
}

void HvOwlRoduz::captureLost() {
    guarded([&] { core->mouseCaptureLost(); });
}

// Nothing to do here: the scroll position is read again at each paint.
void HvOwlRoduz::scrolled() {}

void HvOwlRoduz::windowGone() {}
