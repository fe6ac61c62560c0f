#include "platform/gui/MainFrame.h"

#include "platform/gui/ControlImpl.h"
#include "platform/gui/StyleSheet.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/cursor.h>
#include <wx/eventfilter.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/wrapsizer.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <map>

namespace platform {

namespace {

constexpr double kTopPaneShare = 0.25;
constexpr double kLeftPaneShare = 0.23;
constexpr int kSashWidth = 3;
constexpr int kIndicatorChars = 10;
constexpr int kStatusPointSize = 7;
// The lock indicators' words, in the order of their fields after the message area.
const std::array<const char *, 3> kLockWords = {"CAPS", "NUM", "SCRL"};

// The tool bars keep the theme's look with less padding: a button is its 16-pixel glyph in a
// thin frame, as a tool bar button of the classic desktops is. With the theme's own padding
// a button took more than twice its glyph's width, and the first bar alone was wider than the
// window at its first size: its last buttons went out of sight.
constexpr const char kCompactBarStyle[] = R"(
toolbar.kivo-toolbar { padding: 1px 2px; }
toolbar.kivo-toolbar button { min-width: 0; min-height: 0; padding: 3px; }
toolbar.kivo-toolbar separator { margin: 2px 3px; }
)";

void useCompactBarStyle(GtkWidget *bar) { useStyleClass(bar, kCompactBarStyle, "kivo-toolbar"); }

// The frame's status bar. A new text is drawn at the next paint, like any other change of a
// window; the toolkit's own bar would paint it at once, and with it every window of the frame
// that waits for a paint (the stage and the panes): a text set for each of many changed actors
// repainted the whole frame as often, in the middle of the model's notices.
class StatusStrip : public wxStatusBar {
public:
    StatusStrip(wxWindow *parent, int fields, long style, wxWindowID id, const wxString &name)
        : wxStatusBar(parent, id, style, name) {
        SetFieldsCount(fields);
    }

protected:
    void DoUpdateStatusText(int field) override {
        wxRect area;
        if (GetFieldRect(field, area))
            Refresh(true, &area);
    }
};

// A pane: a plain panel the frame's splitters place.
class PaneControl : public Control {
public:
    explicit PaneControl(wxWindow *window) { impl->window = window; }
};

wxBitmap bitmapOf(const IconPixels &icon) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() < static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height))
        return wxBitmap();
    wxImage image(icon.width, icon.height);
    image.InitAlpha();
    for (int32_t y = 0; y < icon.height; ++y) {
        for (int32_t x = 0; x < icon.width; ++x) {
            const uint32_t c = icon.pixels[static_cast<size_t>(y) * icon.width + x];
            image.SetRGB(x, y, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            image.SetAlpha(x, y, c == icon.transparent ? 0 : 255);
        }
    }
    return wxBitmap(image);
}

wxBitmap bitmapOf(const ToolButtonSpec &button) {
    static const std::map<StockIcon, wxArtID> art = {
        {StockIcon::New, wxART_NEW},        {StockIcon::Open, wxART_FILE_OPEN},
        {StockIcon::Save, wxART_FILE_SAVE}, {StockIcon::Cut, wxART_CUT},
        {StockIcon::Copy, wxART_COPY},      {StockIcon::Paste, wxART_PASTE},
        {StockIcon::Undo, wxART_UNDO},      {StockIcon::Redo, wxART_REDO},
        {StockIcon::Help, wxART_HELP},
    };
    auto found = art.find(button.stock);
    if (found != art.end()) {
        const wxSize size(button.pixels.width > 0 ? button.pixels.width : 16,
                          button.pixels.height > 0 ? button.pixels.height : 16);
        wxBitmap stock = wxArtProvider::GetBitmap(found->second, wxART_TOOLBAR, size);
        if (stock.IsOk())
            return stock;
    }
    // The program's own drawing: for its own commands, and where the desktop has no icon.
    wxBitmap drawn = bitmapOf(button.pixels);
    if (drawn.IsOk())
        return drawn;
    wxImage blank(16, 16);
    blank.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            blank.SetAlpha(x, y, 0);
    return wxBitmap(blank);
}

int wxKeyOf(int32_t key) {
    if (key == kAcceleratorDelete)
        return WXK_DELETE;
    if (key == kAcceleratorInsert)
        return WXK_INSERT;
    if (key == kAcceleratorBackspace)
        return WXK_BACK;
    if (key >= kAcceleratorF1 && key < kAcceleratorF1 + 12)
        return WXK_F1 + (key - kAcceleratorF1);
    return key;
}

// "Name|*.a|Name|*.b|" without the final bar, as the toolkit wants it.
wxString wildcardOf(const std::string &filter) {
    std::string text = filter;
    while (!text.empty() && text.back() == '|')
        text.pop_back();
    return toWxShown(text.empty() ? std::string("All Files (*.*)|*") : text);
}

// A key of an open menu as the views know it; 0 for keys they do not.
KeyEvent keyEventOf(const GdkEventKey *event) {
    KeyEvent key;
    if (event->keyval >= GDK_KEY_F1 && event->keyval <= GDK_KEY_F12)
        key.keyCode = kKeyF1 + static_cast<int32_t>(event->keyval - GDK_KEY_F1);
    else if (event->keyval == GDK_KEY_Escape)
        key.keyCode = kKeyEscape;
    key.flags = ((event->state & GDK_SHIFT_MASK) ? kKeyShift : 0) |
                ((event->state & GDK_CONTROL_MASK) ? kKeyControl : 0) |
                ((event->state & GDK_MOD1_MASK) ? kKeyAlt : 0);
    return key;
}

} // namespace

class MainFrameWindow;

// Shows the frame's owner the input of the frame and its panes before their windows see it.
class AppMessageFilter : public wxEventFilter {
public:
    explicit AppMessageFilter(MainFrameWindow *frame) : frame(frame) {
        wxEvtHandler::AddFilter(this);
    }
    ~AppMessageFilter() override { wxEvtHandler::RemoveFilter(this); }
    AppMessageFilter(const AppMessageFilter &) = delete;
    AppMessageFilter &operator=(const AppMessageFilter &) = delete;

    int FilterEvent(wxEvent &event) override;

private:
    MainFrameWindow *frame;
};

class MainFrameWindow : public wxFrame {
public:
    MainFrameWindow(const wxString &caption, wxSize size)
        : wxFrame(nullptr, wxID_ANY, caption, wxDefaultPosition, size), filter(this) {
        auto *sizer = new wxBoxSizer(wxVERTICAL);
        barStrip = new wxPanel(this);
        barSizer = new wxWrapSizer(wxHORIZONTAL);
        barStrip->SetSizer(barSizer);
        sizer->Add(barStrip, 0, wxEXPAND);

        outer = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxSP_LIVE_UPDATE | wxSP_3DSASH);
        outer->SetSashGravity(kTopPaneShare);
        outer->SetMinimumPaneSize(kSashWidth);
        top = new wxPanel(outer);
        inner = new wxSplitterWindow(outer, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxSP_LIVE_UPDATE | wxSP_3DSASH);
        inner->SetSashGravity(kLeftPaneShare);
        inner->SetMinimumPaneSize(kSashWidth);
        left = new wxPanel(inner);
        right = new wxPanel(inner);
        inner->SplitVertically(left, right);
        outer->SplitHorizontally(top, inner);
        sizer->Add(outer, 1, wxEXPAND);
        SetSizer(sizer);

        makeStatusBar();

        Bind(wxEVT_SIZE, [this](wxSizeEvent &event) {
            event.Skip();
            CallAfter([this] {
                keepLeastSize();
                placeSashes();
            });
        });
        auto userMoved = [this](wxSplitterEvent &event) {
            event.Skip();
            sashesMoved = true;
        };
        outer->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, userMoved);
        inner->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, userMoved);
        Bind(wxEVT_MENU, [this](wxCommandEvent &event) {
            AppMessage message;
            message.kind = AppMessage::Kind::Command;
            message.id = event.GetId();
            if (closed || passMessage(message))
                return;
            if (!commandHandler || !commandHandler(event.GetId()))
                event.Skip();
        });
        Bind(wxEVT_ACTIVATE, [this](wxActivateEvent &event) {
            event.Skip();
            if (event.GetActive())
                return;
            AppMessage message;
            message.kind = AppMessage::Kind::Deactivated;
            passMessage(message);
        });
        Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent &event) {
            event.Skip();
            AppMessage message;
            message.kind = AppMessage::Kind::MenuOpened;
            passMessage(message);
        });
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent &event) { updateItem(event); });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &event) {
            if (event.CanVeto() && closeQuery && !closeQuery()) {
                event.Veto();
                return;
            }
            closed = true;
            Destroy();
        });
        DragAcceptFiles(true);
        Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent &event) {
            std::vector<std::string> files;
            for (int i = 0; i < event.GetNumberOfFiles(); ++i)
                files.push_back(fromWxPath(event.GetFiles()[i]));
            if (dropHandler && !files.empty())
                dropHandler(files);
        });
        Bind(wxEVT_IDLE, [this](wxIdleEvent &event) { watchForFirstShow(event); });
    }

    ~MainFrameWindow() override {
        if (keymap)
            g_signal_handlers_disconnect_by_data(keymap, this);
        if (helpCursor)
            wxSetCursor(wxNullCursor);
    }

    wxStatusBar *OnCreateStatusBar(int fields, long style, wxWindowID id,
                                   const wxString &name) override {
        return new StatusStrip(this, fields, style, id, name);
    }

    // The message area, the three lock indicators and the gadget of ten letters, all recessed,
    // in a small font; the indicators follow the keyboard's lock lights.
    void makeStatusBar() {
        wxStatusBar *status = CreateStatusBar(2 + static_cast<int>(kLockWords.size()));
        wxFont font = status->GetFont();
        font.SetPointSize(kStatusPointSize);
        status->SetFont(font);
        std::vector<int> widths = {-1};
        for (const char *word : kLockWords)
            widths.push_back(status->GetTextExtent(word).x + 2 * status->GetCharWidth());
        widths.push_back(status->GetCharWidth() * kIndicatorChars);
        const std::vector<int> styles(widths.size(), wxSB_SUNKEN);
        status->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
        status->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
        SetStatusBarPane(0);
        keymap = gdk_keymap_get_for_display(gdk_display_get_default());
        if (keymap)
            g_signal_connect(keymap, "state-changed", G_CALLBACK(locksChanged), this);
        showLocks();
    }

    static void locksChanged(GdkKeymap *, gpointer window) {
        static_cast<MainFrameWindow *>(window)->showLocks();
    }

    void showLocks() {
        wxStatusBar *status = GetStatusBar();
        if (!status || !keymap)
            return;
        const bool on[] = {gdk_keymap_get_caps_lock_state(keymap) != FALSE,
                           gdk_keymap_get_num_lock_state(keymap) != FALSE,
                           gdk_keymap_get_scroll_lock_state(keymap) != FALSE};
        for (size_t i = 0; i < kLockWords.size(); ++i) {
            const int field = static_cast<int>(i) + 1;
            const wxString word = on[i] ? wxString(kLockWords[i]) : wxString();
            if (status->GetStatusText(field) != word)
                status->SetStatusText(word, field);
        }
    }

    // Offers a message to the owner; true when it took it.
    bool passMessage(const AppMessage &message) {
        return appMessageHandler && appMessageHandler(message);
    }

    // Watches every menu of the bar for keys pressed while it is open.
    void watchMenuKeys(wxMenu *menu) {
        g_signal_connect(menu->m_menu, "key-press-event", G_CALLBACK(menuKeyPressed), this);
    }

    static gboolean menuKeyPressed(GtkWidget *menu, GdkEventKey *event, gpointer data) {
        auto *window = static_cast<MainFrameWindow *>(data);
        AppMessage message;
        message.kind = AppMessage::Kind::MenuKey;
        message.key = keyEventOf(event);
        if (message.key.keyCode == 0)
            return FALSE;
        window->openMenu = menu;
        const bool taken = window->passMessage(message);
        window->openMenu = nullptr;
        return taken ? TRUE : FALSE;
    }

    void chooseHighlighted() {
        if (!openMenu)
            return;
        GtkMenuShell *shell = GTK_MENU_SHELL(openMenu);
        if (GtkWidget *item = gtk_menu_shell_get_selected_item(shell))
            gtk_menu_shell_activate_item(shell, item, TRUE);
    }

    // The sashes at their shares of the client area, each moved as far as it takes for the
    // panes on both sides to keep their least sizes (the first pane wins when both cannot).
    void placeSashes() {
        if (sashesMoved)
            return;
        const wxSize size = outer->GetClientSize();
        if (size.y > 0)
            outer->SetSashPosition(sharedPosition(size.y, kTopPaneShare, top->GetMinSize().y,
                                                  inner->GetMinSize().y, outer->GetSashSize()));
        if (size.x > 0)
            inner->SetSashPosition(sharedPosition(size.x, kLeftPaneShare, left->GetMinSize().x,
                                                  right->GetMinSize().x, inner->GetSashSize()));
    }

    static int sharedPosition(int length, double share, int firstLeast, int secondLeast, int sash) {
        const int wanted = static_cast<int>(length * share);
        const int most = length - sash - std::max(secondLeast, 0);
        return std::max(std::min(wanted, most), std::max(firstLeast, 0));
    }

    // Each pane keeps at least its least size, and the window is never sized below what
    // holds them together with the tool bars, each on a row of its own as they are in a
    // narrow window. The menu and status bars lie outside the client area and are added by
    // the toolkit.
    void setPaneMinimums(wxSize topLeast, wxSize leftLeast, wxSize rightLeast) {
        top->SetMinSize(topLeast);
        left->SetMinSize(leftLeast);
        right->SetMinSize(rightLeast);
        const wxSize lower(leftLeast.x + inner->GetSashSize() + rightLeast.x,
                           std::max(leftLeast.y, rightLeast.y));
        inner->SetMinSize(lower);
        const wxSize panes(std::max(topLeast.x, lower.x),
                           topLeast.y + outer->GetSashSize() + lower.y);
        outer->SetMinSize(panes);
        keepLeastSize();
        placeSashes();
    }

    // Renewed as the window changes size: what the toolkit adds around the client area (the
    // menu and status bars) is known only once the window is on the screen.
    void keepLeastSize() {
        const wxSize panes = outer->GetMinSize();
        if (panes.x <= 0 || panes.y <= 0)
            return;
        int bars = 0;
        for (wxWindow *child : barStrip->GetChildren())
            bars += child->GetBestSize().y;
        const wxSize least = ClientToWindowSize(wxSize(panes.x, bars + panes.y));
        if (least != GetMinSize())
            SetMinSize(least);
    }

    void updateItem(wxUpdateUIEvent &event) {
        // The frame and its panes ask too, under their own ids; only commands take a state, or
        // an unknown id would disable the windows themselves and no click would reach the stage.
        if (!updateHandler || !hints.count(event.GetId())) {
            event.Skip();
            return;
        }
        const ItemState state = updateHandler(event.GetId());
        event.Enable(state.enabled);
        if (checkable.count(event.GetId()))
            event.Check(state.checked);
        if (!state.text.empty() && GetMenuBar() && GetMenuBar()->FindItem(event.GetId()))
            event.SetText(toWxShown(state.text));
        showDisabledHint(event.GetId(), state);
        states[event.GetId()] = state;
        if (state.text.empty() && GetMenuBar())
            if (wxMenuItem *item = GetMenuBar()->FindItem(event.GetId()))
                states[event.GetId()].text = fromWxUtf8(item->GetItemLabel());
    }

    // The reason a disabled item gives, as the tool tip of its menu item and in place of its
    // button's own tip; the item's own tips again once it is enabled.
    void showDisabledHint(int id, const ItemState &state) {
        const std::string tip = state.enabled ? std::string() : state.disabledHint;
        auto shown = disabledTips.find(id);
        if (shown == disabledTips.end() ? tip.empty() : shown->second == tip)
            return;
        disabledTips[id] = tip;
        if (GetMenuBar())
            if (wxMenuItem *item = GetMenuBar()->FindItem(id))
                if (GtkWidget *widget = item->GetMenuItem())
                    gtk_widget_set_tooltip_text(widget, tip.empty() ? nullptr : tip.c_str());
        for (wxWindow *child : barStrip->GetChildren())
            if (auto *bar = dynamic_cast<wxToolBar *>(child))
                if (bar->FindById(id))
                    bar->SetToolShortHelp(id, toWxShown(tip.empty() ? toolTips[id] : tip));
    }

    void watchForFirstShow(wxIdleEvent &event) {
        if (shown || !IsShown())
            return;
        if (!gtk_widget_get_mapped(GetHandle())) {
            event.RequestMore();
            return;
        }
        shown = true;
        keepLeastSize();
        placeSashes();
        Update();
        if (shownHandler)
            CallAfter([this] {
                if (shownHandler)
                    shownHandler();
            });
    }

    wxPanel *barStrip = nullptr;
    wxWrapSizer *barSizer = nullptr;
    wxSplitterWindow *outer = nullptr;
    wxSplitterWindow *inner = nullptr;
    wxPanel *top = nullptr;
    wxPanel *left = nullptr;
    wxPanel *right = nullptr;
    bool sashesMoved = false;
    bool shown = false;
    std::map<int, bool> checkable;
    std::map<int, ItemState> states;
    std::map<int, std::string> hints;
    std::map<int, std::string> toolTips;
    std::map<int, std::string> disabledTips;
    std::function<bool(int32_t)> commandHandler;
    std::function<ItemState(int32_t)> updateHandler;
    std::function<bool()> closeQuery;
    std::function<void(const std::vector<std::string> &)> dropHandler;
    std::function<void()> shownHandler;
    std::vector<wxMenuItem *> recentItems;
    std::function<bool(const AppMessage &)> appMessageHandler;
    GtkWidget *openMenu = nullptr;
    GdkKeymap *keymap = nullptr;
    bool helpCursor = false;
    // Set when the frame closes: its window is destroyed when the loop is next idle.
    bool closed = false;
    AppMessageFilter filter;
};

int AppMessageFilter::FilterEvent(wxEvent &event) {
    const wxEventType type = event.GetEventType();
    // Only this frame's input: a dialog's keys are its own.
    auto ours = [&] {
        auto *target = wxDynamicCast(event.GetEventObject(), wxWindow);
        return target && wxGetTopLevelParent(target) == frame;
    };
    // A closed frame stays until the loop is idle; input already on its way (keys typed ahead,
    // a click sent before it went) would run commands there, or open a dialog over windows
    // about to be destroyed with the dialog still running.
    if (frame->closed && event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT && ours())
        return Event_Processed;
    if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_UP && type != wxEVT_MOTION)
        return Event_Skip;
    if (!ours())
        return Event_Skip;
    AppMessage message;
    if (type == wxEVT_MOTION) {
        message.kind = AppMessage::Kind::MouseMove;
    } else {
        message.kind = type == wxEVT_KEY_UP ? AppMessage::Kind::KeyUp : AppMessage::Kind::KeyDown;
        message.key = keyEventOf(static_cast<wxKeyEvent &>(event));
        if (message.key.keyCode == 0)
            return Event_Skip;
    }
    return frame->passMessage(message) ? Event_Processed : Event_Skip;
}

struct MainFrame::Parts {
    std::unique_ptr<PaneControl> top;
    std::unique_ptr<PaneControl> left;
    std::unique_ptr<PaneControl> right;
};

namespace {

MainFrameWindow *frameOf(const Control &control) {
    return static_cast<MainFrameWindow *>(windowOf(control));
}

void addItems(MainFrameWindow *frame, wxMenu *menu, const std::vector<MenuItemSpec> &items) {
    for (const MenuItemSpec &item : items) {
        switch (item.kind) {
        case MenuItemSpec::Kind::Separator:
            menu->AppendSeparator();
            break;
        case MenuItemSpec::Kind::SubMenu: {
            auto *sub = new wxMenu;
            frame->watchMenuKeys(sub);
            addItems(frame, sub, item.items);
            menu->AppendSubMenu(sub, toWxShown(item.text));
            break;
        }
        case MenuItemSpec::Kind::Command:
            menu->Append(item.id, toWxShown(item.text), toWxShown(item.hint),
                         item.check ? wxITEM_CHECK : wxITEM_NORMAL);
            if (item.check)
                frame->checkable[item.id] = true;
            frame->hints[item.id] = item.hint;
            break;
        }
    }
}

} // namespace

MainFrame::MainFrame(const std::string &caption, Size size) : parts(std::make_unique<Parts>()) {
    auto *window = new MainFrameWindow(toWxShown(caption), wxSize(size.cx, size.cy));
    impl->window = window;
    parts->top = std::make_unique<PaneControl>(window->top);
    parts->left = std::make_unique<PaneControl>(window->left);
    parts->right = std::make_unique<PaneControl>(window->right);
    window->Centre(wxBOTH);
    // Made ready for the screen now, so that showing it maps it at once. Left to the toolkit,
    // the first show waits for the window manager's frame sizes and then lays the window out
    // in a stale, tiny allocation (failed size checks), and a window maximised meanwhile is
    // restored to that tiny size.
    gtk_widget_realize(window->GetHandle());
}

MainFrame::~MainFrame() {
    if (MainFrameWindow *window = frameOf(*this)) {
        window->commandHandler = nullptr;
        window->updateHandler = nullptr;
        window->closeQuery = nullptr;
        window->dropHandler = nullptr;
        window->shownHandler = nullptr;
        window->appMessageHandler = nullptr;
        window->closed = true;
        window->Destroy();
    }
}

void MainFrame::setMenuBar(const std::vector<MenuSpecRow> &menus) {
    MainFrameWindow *window = frameOf(*this);
    if (!window)
        return;
    auto *bar = new wxMenuBar;
    for (const MenuSpecRow &row : menus) {
        auto *menu = new wxMenu;
        window->watchMenuKeys(menu);
        addItems(window, menu, row.items);
        bar->Append(menu, toWxShown(row.caption));
    }
    window->recentItems.clear();
    window->SetMenuBar(bar);
}

void MainFrame::setAccelerators(const std::vector<AcceleratorSpec> &keys) {
    MainFrameWindow *window = frameOf(*this);
    if (!window)
        return;
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorSpec &key : keys) {
        int flags = wxACCEL_NORMAL;
        if (key.ctrl)
            flags |= wxACCEL_CTRL;
        if (key.alt)
            flags |= wxACCEL_ALT;
        if (key.shift)
            flags |= wxACCEL_SHIFT;
        entries.emplace_back(flags, wxKeyOf(key.key), key.id);
    }
    window->SetAcceleratorTable(
        wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void MainFrame::addToolBar(const ToolBarRow &row) {
    MainFrameWindow *window = frameOf(*this);
    if (!window)
        return;
    auto *bar = new wxToolBar(window->barStrip, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    bar->SetName(toWxShown(row.title));
    useCompactBarStyle(GTK_WIDGET(bar->GTKGetToolbar()));
    bar->SetToolBitmapSize(wxSize(16, 16));
    bool first = true;
    for (const auto &group : row.groups) {
        if (!first)
            bar->AddSeparator();
        first = false;
        for (const ToolButtonSpec &button : group) {
            bar->AddTool(button.id, toWxShown(button.toolTip), bitmapOf(button),
                         toWxShown(button.toolTip), wxITEM_NORMAL);
            bar->SetToolLongHelp(button.id, toWxShown(button.hint));
            window->toolTips[button.id] = button.toolTip;
            window->hints[button.id] = button.hint;
        }
    }
    bar->Realize();
    // The hint of the button under the mouse, and nothing once it leaves.
    bar->Bind(wxEVT_TOOL_ENTER, [window](wxCommandEvent &event) {
        const int id = event.GetSelection();
        auto found = window->hints.find(id);
        window->SetStatusText(id >= 0 && found != window->hints.end() ? toWxShown(found->second)
                                                                      : wxString());
    });
    window->barSizer->Add(bar, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    window->barStrip->Layout();
    window->Layout();
}

void MainFrame::setRecentFiles(const std::vector<std::string> &paths, int32_t firstId,
                               int32_t beforeId) {
    MainFrameWindow *window = frameOf(*this);
    if (!window || !window->GetMenuBar())
        return;
    wxMenu *menu = nullptr;
    if (!window->GetMenuBar()->FindItem(beforeId, &menu) || !menu)
        return;
    for (wxMenuItem *item : window->recentItems)
        menu->Destroy(item);
    window->recentItems.clear();
    size_t position = 0;
    for (wxMenuItem *item : menu->GetMenuItems()) {
        if (item->GetId() == beforeId)
            break;
        ++position;
    }
    for (size_t n = 0; n < paths.size(); ++n) {
        std::string label = "&" + std::to_string(n + 1) + " ";
        for (char c : paths[n]) {
            label += c;
            if (c == '&')
                label += '&';
        }
        window->recentItems.push_back(
            menu->Insert(position++, firstId + static_cast<int>(n), toWxShown(label)));
    }
    if (!paths.empty())
        window->recentItems.push_back(menu->InsertSeparator(position));
}

void MainFrame::setCaption(const std::string &caption) {
    if (wxWindow *window = windowOf(*this))
        window->SetLabel(toWxShown(caption));
}

std::string MainFrame::caption() const {
    wxWindow *window = windowOf(*this);
    return window ? fromWxUtf8(window->GetLabel()) : std::string();
}

void MainFrame::setStatusText(const std::string &text) {
    if (MainFrameWindow *window = frameOf(*this))
        window->SetStatusText(toWxShown(text), 0);
}

std::string MainFrame::statusText() const { return statusText(StatusField::Message); }

std::string MainFrame::statusText(StatusField field) const {
    MainFrameWindow *window = frameOf(*this);
    return window && window->GetStatusBar()
               ? fromWxUtf8(window->GetStatusBar()->GetStatusText(static_cast<int>(field)))
               : std::string();
}

void MainFrame::maximise() {
    if (MainFrameWindow *window = frameOf(*this))
        window->Maximize(true);
}

bool MainFrame::isMaximised() const {
    MainFrameWindow *window = frameOf(*this);
    return window && window->IsMaximized();
}

Rect MainFrame::frameOnScreen() const {
    MainFrameWindow *window = frameOf(*this);
    GdkWindow *shown = window ? gtk_widget_get_window(window->GetHandle()) : nullptr;
    if (!shown)
        return Rect{};
    GdkRectangle r{};
    gdk_window_get_frame_extents(shown, &r);
    return Rect{r.x, r.y, r.x + r.width, r.y + r.height};
}

Rect MainFrame::windowOnScreen() const {
    MainFrameWindow *window = frameOf(*this);
    GdkWindow *shown = window ? gtk_widget_get_window(window->GetHandle()) : nullptr;
    if (!shown)
        return Rect{};
    int x = 0, y = 0;
    gdk_window_get_origin(shown, &x, &y);
    return Rect{x, y, x + gdk_window_get_width(shown), y + gdk_window_get_height(shown)};
}

Rect MainFrame::toolButtonOnScreen(int32_t id) const {
    MainFrameWindow *window = frameOf(*this);
    if (!window)
        return Rect{};
    for (wxWindow *child : window->barStrip->GetChildren()) {
        auto *bar = dynamic_cast<wxToolBar *>(child);
        const int position = bar ? bar->GetToolPos(id) : wxNOT_FOUND;
        if (position == wxNOT_FOUND)
            continue;
        // The toolkit's items stand in the order of the bar's tools, separators included; one
        // that does not fit on the bar is no longer a visible child of it.
        GtkToolItem *item = gtk_toolbar_get_nth_item(bar->GTKGetToolbar(), position);
        GtkWidget *shown = GTK_WIDGET(item);
        if (!item || !gtk_widget_get_mapped(shown) || !gtk_widget_get_child_visible(shown))
            return Rect{};
        GtkWidget *top = window->GetHandle();
        int x = 0, y = 0;
        if (!gtk_widget_translate_coordinates(shown, top, 0, 0, &x, &y))
            return Rect{};
        int originX = 0, originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
        GtkAllocation size{};
        gtk_widget_get_allocation(shown, &size);
        return Rect{originX + x, originY + y, originX + x + size.width, originY + y + size.height};
    }
    return Rect{};
}

void MainFrame::setPaneMinimums(Size top, Size left, Size right) {
    if (MainFrameWindow *window = frameOf(*this))
        window->setPaneMinimums(wxSize(top.cx, top.cy), wxSize(left.cx, left.cy),
                                wxSize(right.cx, right.cy));
}

Rect MainFrame::statusFieldOnScreen(StatusField field) const {
    MainFrameWindow *window = frameOf(*this);
    wxStatusBar *status = window ? window->GetStatusBar() : nullptr;
    wxRect area;
    if (!status || !status->IsShownOnScreen() ||
        !status->GetFieldRect(static_cast<int>(field), area))
        return Rect{};
    const wxPoint at = status->ClientToScreen(area.GetTopLeft());
    return Rect{at.x, at.y, at.x + area.width, at.y + area.height};
}

Control &MainFrame::topPane() { return *parts->top; }
Control &MainFrame::leftPane() { return *parts->left; }
Control &MainFrame::rightPane() { return *parts->right; }

void MainFrame::onCommand(std::function<bool(int32_t)> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->commandHandler = std::move(handler);
}

void MainFrame::onUpdate(std::function<ItemState(int32_t)> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->updateHandler = std::move(handler);
}

void MainFrame::onCloseQuery(std::function<bool()> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->closeQuery = std::move(handler);
}

void MainFrame::onFilesDropped(std::function<void(const std::vector<std::string> &)> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->dropHandler = std::move(handler);
}

void MainFrame::onAppMessage(std::function<bool(const AppMessage &)> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->appMessageHandler = std::move(handler);
}

void MainFrame::chooseHighlightedMenuItem() {
    if (MainFrameWindow *window = frameOf(*this))
        window->chooseHighlighted();
}

void MainFrame::activateMenuItem(int32_t id) {
    MainFrameWindow *window = frameOf(*this);
    wxMenuItem *item =
        window && window->GetMenuBar() ? window->GetMenuBar()->FindItem(id) : nullptr;
    if (GtkWidget *widget = item ? item->GetMenuItem() : nullptr)
        gtk_menu_item_activate(GTK_MENU_ITEM(widget));
}

void MainFrame::showHelpCursor(bool shown) {
    MainFrameWindow *window = frameOf(*this);
    if (!window)
        return;
    window->helpCursor = shown;
    wxSetCursor(shown ? wxCursor(wxCURSOR_QUESTION_ARROW) : wxNullCursor);
}

bool MainFrame::helpCursorShown() const {
    MainFrameWindow *window = frameOf(*this);
    return window && window->helpCursor;
}

void MainFrame::onShown(std::function<void()> handler) {
    if (MainFrameWindow *window = frameOf(*this))
        window->shownHandler = std::move(handler);
}

bool MainFrame::hasBeenShown() const {
    MainFrameWindow *window = frameOf(*this);
    return window && window->shown;
}

void MainFrame::requestClose() {
    if (wxWindow *window = windowOf(*this))
        window->Close(false);
}

void MainFrame::updateItems() {
    if (MainFrameWindow *window = frameOf(*this)) {
        window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        if (wxMenuBar *bar = window->GetMenuBar()) {
            for (size_t i = 0; i < bar->GetMenuCount(); ++i)
                bar->GetMenu(i)->UpdateUI(window);
        }
    }
}

ItemState MainFrame::itemState(int32_t id) const {
    ItemState state;
    MainFrameWindow *window = frameOf(*this);
    if (!window || !window->GetMenuBar())
        return state;
    if (wxMenuItem *item = window->GetMenuBar()->FindItem(id)) {
        state.enabled = item->IsEnabled();
        state.checked = item->IsCheckable() && item->IsChecked();
        state.text = fromWxUtf8(item->GetItemLabel());
    }
    return state;
}

std::vector<std::string> MainFrame::recentFileTexts() const {
    std::vector<std::string> texts;
    if (MainFrameWindow *window = frameOf(*this)) {
        for (wxMenuItem *item : window->recentItems) {
            if (!item->IsSeparator())
                texts.push_back(fromWxUtf8(item->GetItemLabel()));
        }
    }
    return texts;
}

bool MainFrame::chooseFileToOpen(const std::string &filter, std::string &path) {
    wxFileDialog dialog(windowOf(*this), "Open", wxEmptyString, toWxPath(path), wildcardOf(filter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    hideToolTips();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = fromWxPath(dialog.GetPath());
    return true;
}

bool MainFrame::chooseFileToSave(const std::string &filter, const std::string &extension,
                                 std::string &path) {
    wxFileDialog dialog(windowOf(*this), "Save As", wxEmptyString, toWxPath(path),
                        wildcardOf(filter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    hideToolTips();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = fromWxPath(dialog.GetPath());
    // A name typed without an extension gets the design extension.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!extension.empty() && name.find('.') == std::string::npos)
        path += "." + extension;
    return true;
}

} // namespace platform
