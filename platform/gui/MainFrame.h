#pragma once
// A program's main window: a resizable frame with a menu bar, accelerators, tool bars docked at
// the top, a status bar, and a client area split into three panes (one across the top, two side
// by side below). The frame asks its owner, by command id, what to do and how each item looks;
// it knows nothing of the commands themselves.

#include "platform/gui/AppMessage.h"
#include "platform/gui/Control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MenuItemSpec {
    enum class Kind { Command, Separator, SubMenu };
    Kind kind = Kind::Command;
    int32_t id = 0;
    // The item's text with "&" before the mnemonic and "\t" before the accelerator; for a
    // sub-menu its caption.
    std::string text;
    // Shown in the status bar while the item is highlighted.
    std::string hint;
    bool check = false;
    std::vector<MenuItemSpec> items;
};

struct MenuSpecRow {
    std::string caption;
    std::vector<MenuItemSpec> items;
};

// Key codes of accelerators beside 'A' to 'Z' and '0' to '9'.
constexpr int32_t kAcceleratorDelete = 0x2E;
constexpr int32_t kAcceleratorInsert = 0x2D;
constexpr int32_t kAcceleratorBackspace = 0x08;
constexpr int32_t kAcceleratorF1 = 0x70; // F1 to F12 follow

struct AcceleratorSpec {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    int32_t key = 0;
    int32_t id = 0;
};

// The desktop's own icons for standard commands.
enum class StockIcon { None, New, Open, Save, Cut, Copy, Paste, Undo, Redo, Help };

// An icon the program draws itself: rgb() pixels, top row first; pixels of the colour
// `transparent` are left out.
struct IconPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    uint32_t transparent = 0xFF00FF;
};

struct ToolButtonSpec {
    int32_t id = 0;
    std::string toolTip;
    std::string hint;
    StockIcon stock = StockIcon::None;
    IconPixels pixels;
};

struct ToolBarRow {
    std::string title;
    // Buttons in groups; a separator stands between two groups.
    std::vector<std::vector<ToolButtonSpec>> groups;
};

// How a command's menu item and button look now.
struct ItemState {
    bool enabled = false;
    bool checked = false;
    // A new text for the menu item; empty keeps it.
    std::string text;
    // Why the item is disabled, shown as the tool tip of its menu item and button while it is:
    // a disabled menu item cannot be highlighted, so its status-bar hint never shows. Empty for
    // none.
    std::string disabledHint;
};

class MainFrame : public Control {
public:
    // Made hidden; `show` puts it on the screen.
    MainFrame(const std::string &caption, Size size);
    ~MainFrame() override;

    void setMenuBar(const std::vector<MenuSpecRow> &menus);
    void setAccelerators(const std::vector<AcceleratorSpec> &keys);
    void addToolBar(const ToolBarRow &bar);
    // Puts the recent files into the menu holding `beforeId`, just above it and followed by a
    // separator, as "&1 path" and so on; item n has the id firstId + n. Replaces earlier ones.
    void setRecentFiles(const std::vector<std::string> &paths, int32_t firstId, int32_t beforeId);

    void setCaption(const std::string &caption);
    std::string caption() const;
    // The message area of the status bar.
    void setStatusText(const std::string &text);
    std::string statusText() const;
    // The status bar's lock indicators, each showing its word ("CAPS", "NUM", "SCRL") while its
    // lock is on and nothing while it is off; after them a recessed text field of its own.
    enum class StatusField { Message, CapsLock, NumLock, ScrollLock, Gadget };
    std::string statusText(StatusField field) const;
    void maximise();
    bool isMaximised() const;
    // The window on the screen in screen pixels, with the window manager's frame around it and
    // without (the title bar lies between their tops).
    Rect frameOnScreen() const;
    Rect windowOnScreen() const;
    // A tool bar button on the screen, in screen pixels; empty when no bar shows it (none has
    // it, the window is not on the screen, or the button does not fit on its bar).
    Rect toolButtonOnScreen(int32_t id) const;

    // A field of the status bar on the screen, in screen pixels; empty while the bar is not
    // on the screen.
    Rect statusFieldOnScreen(StatusField field) const;

    // The three panes: across the top (a quarter of the height), at the lower left (23 % of the
    // width) and at the lower right.
    Control &topPane();
    Control &leftPane();
    Control &rightPane();
    // The least size of each pane, in pixels: a sash leaves its share only as far as the panes
    // on both sides keep these sizes, and the window cannot be made smaller than what holds
    // them all with its bars.
    void setPaneMinimums(Size top, Size left, Size right);

    // A command chosen by menu, key or button; the handler answers whether it took it.
    void onCommand(std::function<bool(int32_t)> handler);
    // Asked for each item and button when the toolkit updates them.
    void onUpdate(std::function<ItemState(int32_t)> handler);
    // Asked when the window is about to close; false keeps it open.
    void onCloseQuery(std::function<bool()> handler);
    // Files dropped on the window, in order.
    void onFilesDropped(std::function<void(const std::vector<std::string> &)> handler);
    // Every key pressed or released, mouse move, menu opening, key pressed in an open menu and
    // command of this window and its panes, before they go on; true takes the message.
    void onAppMessage(std::function<bool(const AppMessage &)> handler);
    // Chooses the entry highlighted in the menu that is open, as Enter would; only while the
    // menu's key is being answered, else nothing.
    void chooseHighlightedMenuItem();
    // Activates the menu bar's entry with the id as a click on it in its open menu does, the
    // menu opened or not (for checks of windows).
    void activateMenuItem(int32_t id);
    // The question-mark cursor over the program's windows, or their own cursors again.
    void showHelpCursor(bool shown);
    bool helpCursorShown() const;
    // Runs once the window is on the screen and painted for the first time.
    void onShown(std::function<void()> handler);
    bool hasBeenShown() const;

    // Asks to close the window, with the close query.
    void requestClose();
    // Runs the updates of every menu item and button now (otherwise done at idle time).
    void updateItems();
    // The state of an item as the menu shows it now, and the texts of the recent-file items.
    ItemState itemState(int32_t id) const;
    std::vector<std::string> recentFileTexts() const;

    // The file dialogs; `filter` is "Name|*.ext|Name|*.ext|". False on Cancel.
    bool chooseFileToOpen(const std::string &filter, std::string &path);
    bool chooseFileToSave(const std::string &filter, const std::string &extension,
                          std::string &path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace platform
