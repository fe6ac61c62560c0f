/*
 * Implements the core's window services on top of an HvOwlRoduz. Painting requests, cursor and
 * mouse capture go straight to its drawing window, and logical points and rectangles are converted
 * through the window's mapping. Message boxes take a packed flag word: the low four bits pick the
 * buttons, the next four the icon, and bits 0x100 and 0x200 the default button. requestFor turns
 * that word into a platform request, and answerOf turns the result back into an answer number.
 * Scroll ranges and units live in the HvScroller member and are mirrored into the window's extent;
 * the destructor unhooks the services from the core before it may delete it.
 */
#include "didavude/window/OwlWindowServices.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/window/GridOptionsDlg.h"
#include "didavude/window/HvOwlRoduz.h"
#include "menu/HvMenu.h"
#include "menu/PlatformMenuPopup.h"
#include "platform/MessageService.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DrawingWindow.h"

#include <algorithm>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Message box flags and answers as the views use them.
constexpr uint32_t kButtonsMask = 0x0F;
// Bits 4 to 7 select the icon; only 0x10 to 0x40 name one, and any other value gives no icon.
constexpr uint32_t kIconMask = 0xF0;
// When both default-button bits are set, requestFor lets the third-button bit win.
constexpr uint32_t kSecondButtonDefault = 0x100;
constexpr uint32_t kThirdButtonDefault = 0x200;
// The numbers messageBox returns; Ok and any result not listed here map to kAnswerOk.
enum Answer { kAnswerOk = 1, kAnswerCancel = 2, kAnswerRetry = 4, kAnswerYes = 6, kAnswerNo = 7 };

// Builds a platform request from the packed flags. Example: flags 0x123 give YesNoCancel (3) and
// the question icon (0x20), and bit 0x100 makes the second button, No, the default.
platform::MessageRequest requestFor(const std::string &text, const std::string &caption,
                                    uint32_t flags) {
    using platform::MessageButtons;
    using platform::MessageIcon;
    using platform::MessageResult;
    platform::MessageRequest request;
    request.text = text;
    request.caption = caption;
    // Button codes 0 and 2, and every value from 6 to 15, fall back to a single Ok button.
    switch (flags & kButtonsMask) {
    case 1:
        request.buttons = MessageButtons::OkCancel;
        break;
    case 3:
        request.buttons = MessageButtons::YesNoCancel;
        break;
    case 4:
        request.buttons = MessageButtons::YesNo;
        break;
    case 5:
        request.buttons = MessageButtons::RetryCancel;
        break;
    default:
        request.buttons = MessageButtons::Ok;
    }
    switch (flags & kIconMask) {
    case 0x10:
        request.icon = MessageIcon::Error;
        break;
    case 0x20:
        request.icon = MessageIcon::Question;
        break;
    case 0x30:
        request.icon = MessageIcon::Warning;
        break;
    case 0x40:
        request.icon = MessageIcon::Information;
        break;
    default:
        request.icon = MessageIcon::None;
    }
    // The default button by its place in the row of buttons.
    const int place = (flags & kThirdButtonDefault) ? 2 : (flags & kSecondButtonDefault) ? 1 : 0;
    // One row per button set, indexed by place; rows with fewer than three buttons repeat their
    // last answer, so a place past the last button still yields a valid default.
    const MessageResult rows[][3] = {
        {MessageResult::Ok, MessageResult::Ok, MessageResult::Ok},
        {MessageResult::Ok, MessageResult::Cancel, MessageResult::Cancel},
        {MessageResult::Yes, MessageResult::No, MessageResult::Cancel},
        {MessageResult::Yes, MessageResult::No, MessageResult::No},
        {MessageResult::Retry, MessageResult::Cancel, MessageResult::Cancel},
    };
    int row = 0;
    // The row follows the chosen buttons rather than the raw bits, so every unknown button code
    // lands on the Ok row.
    switch (request.buttons) {
    case MessageButtons::OkCancel:
        row = 1;
        break;
    case MessageButtons::YesNoCancel:
        row = 2;
        break;
    case MessageButtons::YesNo:
        row = 3;
        break;
    case MessageButtons::RetryCancel:
        row = 4;
        break;
    default:
        row = 0;
    }
    request.defaultResult = rows[row][place];
    return request;
}

// Maps a platform result to an answer number; Ok and any result not listed give kAnswerOk.
int answerOf(platform::MessageResult result) {
    switch (result) {
    case platform::MessageResult::Cancel:
        return kAnswerCancel;
    case platform::MessageResult::Yes:
        return kAnswerYes;
    case platform::MessageResult::No:
        return kAnswerNo;
    case platform::MessageResult::Retry:
        return kAnswerRetry;
    default:
        return kAnswerOk;
    }
}

} // namespace

// Keeps the window pointer without owning the window; ownsCore governs only the window's core.
OwlWindowServices::OwlWindowServices(HvOwlRoduz *window, bool ownsCore)
    : window(window), ownsCore(ownsCore) {}

OwlWindowServices::~OwlWindowServices() {
    // Without a window, or with a window that has no core, there is nothing to unhook or delete.
    HvRoduzCore *core = window ? window->getCore() : nullptr;
    if (!core)
        return;
    // Unhooked first, so the core's destructor does not call back into these services.
    core->setWindowServices(nullptr);
    // The window drops its core pointer here, whether or not the core is deleted on the next
    // lines.
    window->forgetCore();
    if (ownsCore)
        delete core;
}

// The rectangle is normalized first, so one given with swapped corners still maps to the right
// pixels. Returns false, invalidating nothing, when the native window does not exist.
bool OwlWindowServices::invalidateRect(const Rect &logical, bool) {
    if (!window->window().exists())
        return false;
    window->window().invalidate(window->mapping().toDevice(logical.normalized()));
    return true;
}

// Unlike invalidateRect, this does not check that the window exists and always reports true.
bool OwlWindowServices::invalidateAll() {
    window->window().invalidateAll();
    return true;
}

void OwlWindowServices::updateWindow() { window->window().update(); }

// Only this direction is offered; logical-to-device conversion happens inside invalidateRect and
// trackContextMenu.
Point OwlWindowServices::deviceToLogical(Point device) const {
    return window->mapping().toLogical(device);
}

Size OwlWindowServices::pixelsPerInch() const { return window->window().pixelsPerInch(); }

Size OwlWindowServices::clientSize() const { return window->window().clientSize(); }

void OwlWindowServices::setCursor(const platform::CursorSpec &cursor) {
    window->window().setCursor(cursor);
}

void OwlWindowServices::captureMouse() { window->window().captureMouse(); }

void OwlWindowServices::releaseMouse() { window->window().releaseMouse(); }

// requestFor decodes the flag word, and answerOf turns the platform result back into an answer
// number.
int OwlWindowServices::messageBox(const std::string &text, const std::string &caption,
                                  uint32_t flags) {
    return answerOf(platform::messageService().show(requestFor(text, caption, flags)));
}

void OwlWindowServices::setCaption(const std::string &text) { window->window().setLabel(text); }

// The logical point is mapped to client pixels before the popup is placed. False means the window
// does not exist and no menu was shown; true is returned whether or not an item was picked.
bool OwlWindowServices::trackContextMenu(HvMenu &menu, Point logical, bool) {
    if (!window->window().exists())
        return false;
    const std::optional<int32_t> chosen = PlatformMenuPopup::track(
        menu.getHandle(), window->window(), window->mapping().toDevice(logical));
    // The choice arrives after the press that opened the menu has been handled, as a command.
    if (chosen)
        window->postCommand(*chosen);
    return true;
}

// The grid settings reach the core only when the dialog ends with OK; any other ending leaves them
// unchanged.
void OwlWindowServices::showGridOptions(HvRoduzCore &core) {
    GridOptionsDlg dialog(&core, &window->window());
    if (dialog.run() == platform::kIdOk)
        dialog.apply();
}

// Flags 0x40 give the information icon and, with no button bits, a lone Ok button; the method
// always returns false.
bool OwlWindowServices::justificationDialog() {
    messageBox("The text justification dialog is not available in this window. Please report "
               "this to Kivo support.",
               "Kivo", 0x40);
    return false;
}

// Works like justificationDialog: an information message, then false.
bool OwlWindowServices::fontDialog() {
    messageBox("The font dialog is not available in this window. Please report this to Kivo "
               "support.",
               "Kivo", 0x40);
    return false;
}

bool OwlWindowServices::hasScroller() const { return window->window().hasScrollBars(); }

// Needs both a core and scroll bars. The scroller's ranges are recomputed from the core's extent
// and the client size, and the window's scrollable extent is set to the core's extent.
void OwlWindowServices::updateScrollRange() {
    HvRoduzCore *core = window->getCore();
    if (!core || !hasScroller())
        return;
    const Size extent = core->getExtent();
    scroller.setRangeFor(extent, clientSize());
    window->window().setExtent(extent);
}

void OwlWindowServices::scrollTo(Point logical) {
    if (hasScroller())
        window->window().scrollTo(logical);
}

void OwlWindowServices::centreView() {
    HvRoduzCore *core = window->getCore();
    if (!core || !hasScroller())
        return;
    // The toolkit keeps a scroll inside the range it last knew: a new scene's larger extent
    // must be in place first, or the view stays at the extent's corner, far from the page.
    updateScrollRange();
    // The scroll position that centres the core's extent in the client area.
    window->window().scrollTo(HvScroller::centreFor(core->getExtent(), clientSize()));
}

// Finds the roduz under a client point of this window, so a drag can end in another window of the
// process. The point goes to screen coordinates, the window there is looked up, and the point is
// converted into that window's client coordinates. Returns null, leaving targetDevice untouched,
// when no roduz with a core is there; the result can be this same window.
HvRoduzCore *OwlWindowServices::dragTargetAt(Point device, Point &targetDevice) {
    const Point screen = window->window().clientToScreen(device);
    HvOwlRoduz *target = HvOwlRoduz::of(platform::DrawingWindow::atScreenPoint(screen));
    if (!target || !target->getCore())
        return nullptr;
    targetDevice = target->window().screenToClient(screen);
    return target->getCore();
}

// The clipboard calls ignore the window and go straight to the platform clipboard by format name.
bool OwlWindowServices::putClipboard(const std::string &format, const std::vector<uint8_t> &block) {
    return platform::Clipboard::put(format, block);
}

bool OwlWindowServices::getClipboard(const std::string &format, std::vector<uint8_t> &block) {
    return platform::Clipboard::get(format, block);
}

bool OwlWindowServices::clipboardHolds(const std::string &format) const {
    return platform::Clipboard::holds(format);
}

void OwlWindowServices::closeFrame() { window->window().closeFrame(); }

void OwlWindowServices::bringToTop() { window->window().bringToTop(); }

// Only the window's link to the core is cut; this method does not call setWindowServices on the
// core.
void OwlWindowServices::detachWindow() { window->forgetCore(); }

// Both getters return a zero size without scroll bars, whatever the scroller holds.
Size OwlWindowServices::getScrollUnits() const {
    return hasScroller() ? Size{scroller.xUnit, scroller.yUnit} : Size{};
}

Size OwlWindowServices::getScrollRange() const {
    return hasScroller() ? Size{scroller.xRange, scroller.yRange} : Size{};
}

// Negative ranges clamp to zero. On each axis the window's extent becomes the client size plus
// range times unit; for example, a 400-pixel-wide client with xRange 10 and xUnit 16 gets an
// extent 560 wide.
void OwlWindowServices::setScrollRange(int32_t x, int32_t y) {
    if (!hasScroller())
        return;
    scroller.xRange = std::max(0, x);
    scroller.yRange = std::max(0, y);
    const Size client = clientSize();
    window->window().setExtent(Size{client.cx + scroller.xRange * scroller.xUnit,
                                    client.cy + scroller.yRange * scroller.yUnit});
}
