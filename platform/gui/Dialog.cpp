#include "platform/gui/Dialog.h"

#include "platform/CairoCanvas.h"
#include "platform/Canvas.h"
#include "platform/Charset.h"
#include "platform/gui/Application.h"
#include "platform/gui/ControlImpl.h"
#include "platform/gui/StyleSheet.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>

namespace platform {

namespace {

// The 52 letters whose average width makes the horizontal dialog unit.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The Dialog whose run is the innermost one now going on. run saves the previous value in `outer`
// and puts it back when its modal loop returns. The destructor also puts it back if the dialog is
// destroyed while it is still the innermost.
Dialog *innermost = nullptr;

// The dialogs' controls keep the toolkit theme's look with less padding: a template's rows are
// sized for the text plus a thin frame (a button 14 units high, a check box 10), and the theme's
// own minimum heights would not fit in them.
constexpr const char kCompactStyle[] = R"(
.kivo-dialog button { min-height: 0; min-width: 0; padding: 0 6px; }
.kivo-dialog combobox button { padding-top: 0; padding-bottom: 0; }
.kivo-dialog entry { min-height: 0; padding-top: 0; padding-bottom: 0; }
.kivo-dialog checkbutton, .kivo-dialog radiobutton { min-height: 0; padding: 0; }
.kivo-dialog check, .kivo-dialog radio { min-width: 13px; min-height: 13px; }
.kivo-dialog scrollbar slider { min-width: 6px; min-height: 6px; }
)";

// Passes both the sheet and the class name its selectors use, so that the compact rules match only
// widgets that lie inside a dialog's widget.
void useCompactStyle(GtkWidget *dialog) { useStyleClass(dialog, kCompactStyle, "kivo-dialog"); }

// A single help handler shared by every dialog. It lives in a function-local static, so it exists
// before any dialog sets it. setHelpHandler replaces it, and showHelp calls it with the template's
// help context.
std::function<void(int32_t)> &helpHandler() {
    static std::function<void(int32_t)> handler;
    return handler;
}

// Counts the modal windows the toolkit has shown: ours, message boxes and the desktop's
// choosers alike, so a command can tell that it opened one.
class ModalCount : public wxModalDialogHook {
public:
    // Called by the toolkit before it shows a modal dialog. Returning wxID_NONE lets the dialog
    // open as usual, so this hook only counts and changes nothing.
    int Enter(wxDialog *) override {
        ++shown;
        return wxID_NONE;
    }
    unsigned long shown = 0;
};

// The hook is made and registered on the first call and is never freed, so counting starts then.
// dispatchCommand only compares the count before a handler with the count after it, which tells
// whether the handler opened a modal window.
unsigned long modalsShown() {
    static ModalCount *count = [] {
        auto *made = new ModalCount;
        made->Register();
        return made;
    }();
    return count->shown;
}

} // namespace

// The toolkit side of one Dialog: its window, one Entry per template control keyed by the
// control's id, the pixel bases of the dialog units, and the handlers registered per id.
struct Dialog::Widgets {
    // The state kept for one control. kind and style are copied from the template row, so later
    // calls never need to look at the template again.
    struct Entry {
        ControlKind kind = ControlKind::Label;
        uint32_t style = 0;
        wxWindow *window = nullptr;
        // A label's text as given: the shown one has line breaks where it wraps.
        std::string labelText;
        // The least position of a scroll bar; the toolkit's run from 0.
        int32_t scrollLeast = 0;
        // A scroll bar's arrow step, and its position before the latest move (toolkit's terms).
        int32_t lineStep = 1;
        // Compared with the toolkit's new thumb position in scrollMoved, which turns a
        // one-position arrow move into a move of lineStep positions.
        int32_t lastThumb = 0;
        // The control as a Control, made when first asked for.
        std::unique_ptr<Control> item;
        // An edit that holds a path (setPath): the bytes given and the text shown for them, so
        // a path left as it was comes back with its very bytes.
        bool holdsPath = false;
        std::string pathBytes;
        wxString pathShown;
    };

    // The toolkit dialog. owner points back to the Dialog, so the event handlers bound in the
    // Dialog's constructor can reach it without keeping a pointer to the Dialog itself.
    class Window : public wxDialog {
    public:
        Window(wxWindow *parent, const wxString &caption)
            : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
            // The button-face colour, the colour that the controls' own backgrounds are drawn in.
            SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
            // The desktop's interface font: the one the controls draw their texts in, so the
            // dialog units measured from it hold those texts.
            SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
            // Applied to the dialog's own widget before any control exists, so every control added
            // later sits inside the styled class.
            useCompactStyle(GetHandle());
            // Enter and Escape are ours (below), not the toolkit's guesses.
            SetEscapeId(wxID_NONE);
            // With both ids cleared, the toolkit neither closes the dialog on Escape nor ends it
            // when an OK button is pressed. The char hook bound in the Dialog's constructor makes
            // both decisions.
            SetAffirmativeId(wxID_NONE);
        }
        // Cleared when the Dialog goes; events after that are dropped.
        Dialog *owner = nullptr;
    };

    // Cleared by the toolkit when the window goes: a dialog over a window that is destroyed
    // goes with it, though this object lives on until its caller's run returns.
    wxWeakRef<Window> window;
    // The caption as given (shown text).
    std::string caption;
    // Keyed by the template's control id. Because this is a std::map, a walk over it (the search
    // for a default button, the overlap checks) goes in ascending id order, not in the template's
    // order. Two rows with the same id share one entry, and the later row's window replaces the
    // earlier one in it.
    std::map<int32_t, Entry> controls;
    // The dialog units' bases in pixels: one horizontal unit is baseX/4 and one vertical unit is
    // baseY/8. The constructor replaces both values from the font; 6 and 13 serve only until then.
    int32_t baseX = 6;
    int32_t baseY = 13;
    // One handler per control id in each map; registering one again for the same id replaces the
    // old one.
    std::map<int32_t, std::function<void()>> commandHandlers;
    std::map<int32_t, std::function<void()>> changeHandlers;
    std::map<int32_t, std::function<void()>> doubleClickHandlers;
    std::map<int32_t, std::function<void()>> focusHandlers;

    // Returns null both for an unknown id and once the toolkit has destroyed the window, so every
    // accessor that goes through find does nothing on a dialog whose window is gone.
    const Entry *find(int32_t id) const {
        auto it = controls.find(id);
        return it == controls.end() || !window ? nullptr : &it->second;
    }
    Entry *find(int32_t id) {
        auto it = controls.find(id);
        return it == controls.end() || !window ? nullptr : &it->second;
    }
    // The id of a control window of this dialog, or 0.
    int32_t idOf(const wxWindow *w) const {
        for (const auto &[id, entry] : controls)
            if (entry.window == w)
                return id;
        return 0;
    }
    // The control that holds the window's keyboard focus, whether or not the window is active
    // (the part of a compound control that has it counts as the control), or 0.
    int32_t focusedId() const {
        if (!window)
            return 0;
        GtkWidget *focus = gtk_window_get_focus(GTK_WINDOW(window->GetHandle()));
        if (!focus)
            return 0;
        // The first entry in id order whose widget is the focus widget or contains it.
        for (const auto &[id, entry] : controls) {
            GtkWidget *own = entry.window->GetHandle();
            if (own && (focus == own || gtk_widget_is_ancestor(focus, own)))
                return id;
        }
        return 0;
    }
};

namespace {

using Widgets = Dialog::Widgets;

// Windows' rounding of a scaled dialog unit (MulDiv).
int32_t scaled(int32_t units, int32_t base, int32_t divisor) {
    // Computes units * base / divisor in 64 bits, so a large product cannot overflow, and rounds a
    // half away from zero. For example, 10 units with base 7 and divisor 4 give 70 / 4 = 17.5,
    // which becomes (70 + 2) / 4 = 18; -10 units give -18.
    const int64_t product = int64_t(units) * base;
    return int32_t(product >= 0 ? (product + divisor / 2) / divisor
                                : -((-product + divisor / 2) / divisor));
}

// Sets the full given text again before wrapping, because Wrap inserts line breaks into the shown
// label. Wrapping at the control's current width keeps the label's size. A label whose width is
// still 0 keeps its text on one line.
void wrapLabel(Widgets::Entry &entry) {
    auto *label = static_cast<wxStaticText *>(entry.window);
    const int width = label->GetSize().x;
    label->SetLabel(toWxShown(entry.labelText));
    if (width > 0)
        label->Wrap(width);
}

// The least size the toolkit draws the control in without cutting its text or its frame: its
// minimum width, and its minimum height at the width it has (or needs). A size below it draws
// clipped and makes the toolkit complain.
// The client width a window manager's title bar needs to show the whole caption: the caption in
// a bold font half again as large as the dialog's (desktops draw titles larger than dialog
// texts), beside the window's icon and three buttons with their padding, taken as five squares
// as high as such a title bar (twice the dialog font's line height). Narrower, the title is cut
// to its ends ("L...o:").
int32_t titleBarWidth(wxWindow *window, const wxString &caption) {
    // An empty caption asks for no width, so it never widens the dialog or counts as a layout
    // problem.
    if (caption.empty())
        return 0;
    wxFont font = window->GetFont().Bold();
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 1.5);
    int width = 0;
    int height = 0;
    window->GetTextExtent(caption, &width, &height, nullptr, nullptr, &font);
    // For example, with a character height of 15 the icon and the three buttons take 5 * 2 * 15 =
    // 150 pixels, which are added to the caption's width in the enlarged bold font.
    return width + 5 * 2 * window->GetCharHeight();
}

// Asks GTK for the minimum width, then for the minimum height at the larger of the control's
// current width and that minimum. A wrapping label therefore reports the height its text needs at
// the width it will really have. A window without a GTK widget asks for 0 x 0.
wxSize toolkitMinimum(wxWindow *w) {
    GtkWidget *widget = w->GetHandle();
    if (!widget)
        return wxSize(0, 0);
    gint minWidth = 0;
    gint naturalWidth = 0;
    gtk_widget_get_preferred_width(widget, &minWidth, &naturalWidth);
    gint minHeight = 0;
    gint naturalHeight = 0;
    gtk_widget_get_preferred_height_for_width(widget, std::max(w->GetSize().x, int(minWidth)),
                                              &minHeight, &naturalHeight);
    return wxSize(minWidth, minHeight);
}

// The size the control's own text asks for beyond the toolkit's minimum: the lines of lists and
// drop-downs, each as wide as its text in the control's font plus the control's frame.
wxSize linesMinimum(const Dialog::Widgets::Entry &entry) {
    // Only a list box without a horizontal scroll bar and a drop-down list that is not painted
    // have lines to measure. A list that scrolls sideways needs no width for its lines, and every
    // other kind asks for nothing here.
    wxItemContainer *lines = nullptr;
    int frame = 0;
    if (entry.kind == ControlKind::ListBox) {
        if (entry.style & DialogStyle::HScroll)
            return wxSize(0, 0);
        lines = static_cast<wxListBox *>(entry.window);
        // The list's border, its cell padding and a vertical scroll bar.
        frame = 2 * 4 + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, entry.window);
    } else if (entry.kind == ControlKind::ComboBox && !(entry.style & DialogStyle::OwnerDrawn)) {
        lines = dynamic_cast<wxItemContainer *>(entry.window);
        // The closed box's padding and its arrow button.
        frame = 2 * 6 + 24;
    }
    if (!lines)
        return wxSize(0, 0);
    int widest = 0;
    for (unsigned i = 0; i < lines->GetCount(); ++i)
        widest = std::max(widest, entry.window->GetTextExtent(lines->GetString(i)).x);
    // Only a width is asked for; the height is left to the toolkit's minimum. An empty list asks
    // for nothing.
    return wxSize(widest > 0 ? widest + frame : 0, 0);
}

// Gives a control at least the toolkit's minimum size. A label grows down (and toward its
// free side when its text is aligned right or centred), any other control right and evenly up
// and down, so that a text and its neighbour keep their line.
void growToToolkitMinimum(Dialog::Widgets::Entry &entry) {
    // Reads the toolkit's minimum once, builds the new rectangle in r, and touches the window only
    // when r differs from it.
    wxWindow *w = entry.window;
    const wxSize least = toolkitMinimum(w);
    wxRect r = w->GetRect();
    if (least.x > r.width) {
        const int extra = least.x - r.width;
        // A right-aligned label grows to the left, so the end of its text stays where it was; a
        // centred label grows by half on each side. For example, a right-aligned label at x 100
        // that is 40 wide and needs 50 moves to x 90 and becomes 50 wide.
        if (entry.kind == ControlKind::Label && (entry.style & DialogStyle::Right))
            r.x -= extra;
        else if (entry.kind == ControlKind::Label && (entry.style & DialogStyle::Centre))
            r.x -= extra / 2;
        r.width = least.x;
    }
    if (least.y > r.height) {
        const int extra = least.y - r.height;
        // A control other than a label keeps its middle. For example, a button 20 high whose
        // minimum is 26 moves up 3 pixels and becomes 26 high. A label keeps its top and grows
        // downward only.
        if (entry.kind != ControlKind::Label)
            r.y -= extra / 2;
        r.height = least.y;
    }
    // Clamped at the client area's top and left edges, so a control grown at an edge is pushed
    // inward instead of lying at a negative position. The dialog is later widened around whatever
    // then reaches past its other side.
    r.x = std::max(0, r.x);
    r.y = std::max(0, r.y);
    if (r != w->GetRect())
        w->SetSize(r);
    if (entry.kind == ControlKind::Label && r.width != w->GetRect().width)
        wrapLabel(entry);
}

using ItemPainter = std::function<void(Canvas &, const OwnerDrawnItem &)>;

// Paints one item through a Canvas of the item's size, then copies it onto the toolkit's
// device context (whatever kind of context the toolkit hands over).
void paintItem(wxDC &dc, const wxRect &area, const ItemPainter &painter, OwnerDrawnItem item) {
    // An empty area paints nothing.
    if (area.width <= 0 || area.height <= 0)
        return;
    Canvas canvas(area.width, area.height);
    // A Canvas that did not come out at the requested size is not painted at all.
    if (canvas.width() != area.width || canvas.height() != area.height)
        return;
    // The origin is shifted so that the painter draws in the toolkit's coordinates, the ones
    // item.rect holds below. The pixel at (area.x, area.y) then lands at the canvas's top-left
    // corner.
    canvas.setOrigin({-area.x, -area.y});
    canvas.setTextRendering(TextRendering::Smooth);
    item.rect = Rect{area.x, area.y, area.x + area.width, area.y + area.height};
    painter(canvas, item);
    // Finishes the drawing before the surface's memory is read.
    canvas.flush();
    cairo_surface_t *surface = canvas.impl().surface;
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The image is left uncleared (false) because the loop below writes every one of its pixels.
    wxImage image(area.width, area.height, false);
    unsigned char *rgb = image.GetData();
    for (int y = 0; y < area.height; ++y) {
        // Rows are found through the surface's stride, not through its width, since cairo may pad
        // each row.
        const auto *row = reinterpret_cast<const uint32_t *>(data + size_t(y) * stride);
        for (int x = 0; x < area.width; ++x) {
            const uint32_t pixel = row[x]; // 0x00RRGGBB
            *rgb++ = (pixel >> 16) & 0xFF;
            *rgb++ = (pixel >> 8) & 0xFF;
            *rgb++ = pixel & 0xFF;
        }
    }
    // Drawn as a single opaque bitmap, because the image has no alpha. The painter's result
    // therefore fully covers the area.
    dc.DrawBitmap(wxBitmap(image), area.x, area.y);
}

// A drop-down list whose entries the dialog paints.
class PaintedComboBox : public wxOwnerDrawnComboBox {
public:
    // A read-only drop-down made without entries, at the row's width; the height is left to the
    // toolkit (-1).
    PaintedComboBox(wxWindow *parent, const wxPoint &position, int width)
        : wxOwnerDrawnComboBox(parent, wxID_ANY, wxEmptyString, position, wxSize(width, -1), 0,
                               nullptr, wxCB_READONLY) {}
    ItemPainter painter;
    int itemHeight = 0;

protected:
    void OnDrawItem(wxDC &dc, const wxRect &rect, int item, int flags) const override {
        // There is no entry to paint.
        if (item == wxNOT_FOUND)
            return;
        // Until onDrawItem gives this control a painter, the toolkit draws its entry strings
        // itself.
        if (!painter) {
            wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
            return;
        }
        OwnerDrawnItem entry;
        entry.index = item;
        entry.selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
        // In the closed box (wxODCB_PAINTING_CONTROL) a selected entry counts as focused only
        // while the control holds the keyboard focus. In the dropped list, a selected entry always
        // counts as focused.
        entry.focused = entry.selected && (!(flags & wxODCB_PAINTING_CONTROL) || HasFocus());
        paintItem(dc, rect, painter, entry);
    }
    void OnDrawBackground(wxDC &dc, const wxRect &rect, int item, int flags) const override {
        // The painter fills the entry itself.
        if (!painter)
            wxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);
    }
    wxCoord OnMeasureItem(size_t item) const override {
        // A height set by setItemHeight (more than 0) applies to every entry; otherwise the
        // toolkit measures each one.
        return itemHeight > 0 ? itemHeight : wxOwnerDrawnComboBox::OnMeasureItem(item);
    }
};

// A picture the dialog paints.
class PaintedPanel : public wxPanel {
public:
    PaintedPanel(wxWindow *parent, const wxRect &r, long border)
        : wxPanel(parent, wxID_ANY, r.GetPosition(), r.GetSize(), border) {
        // Tells the toolkit that the paint handler covers the whole area, so no background is
        // erased before it runs.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent &) {
            wxPaintDC dc(this);
            const wxSize size = GetClientSize();
            // Without a painter nothing is drawn.
            if (painter)
                paintItem(dc, wxRect(0, 0, size.x, size.y), painter, OwnerDrawnItem());
        });
    }
    ItemPainter painter;
};

// Creates the toolkit control for one template row at r, which is already in pixels. A null row
// text counts as empty. A label is created without text, because the constructor sets its text
// through wrapLabel. A kind that the switch does not handle gives null, and the constructor then
// skips that row.
wxWindow *makeControl(Widgets::Window *parent, const DialogControl &row, const wxRect &r) {
    const wxString text = toWxShown(row.text ? row.text : "");
    const uint32_t s = row.style;
    switch (row.kind) {
    case ControlKind::Label: {
        // wxST_NO_AUTORESIZE keeps the template's size when the label's text changes; wrapping
        // depends on that width.
        long style = wxST_NO_AUTORESIZE;
        style |= (s & DialogStyle::Centre)  ? wxALIGN_CENTRE_HORIZONTAL
                 : (s & DialogStyle::Right) ? wxALIGN_RIGHT
                                            : wxALIGN_LEFT;
        return new wxStaticText(parent, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize(),
                                style);
    }
    case ControlKind::Edit: {
        long style = 0;
        if (s & DialogStyle::Multiline)
            style |= wxTE_MULTILINE;
        if (s & DialogStyle::ReadOnly)
            style |= wxTE_READONLY;
        if (s & DialogStyle::Password)
            style |= wxTE_PASSWORD;
        return new wxTextCtrl(parent, wxID_ANY, text, r.GetPosition(), r.GetSize(), style);
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto *button = new wxButton(parent, wxID_ANY, text, r.GetPosition(), r.GetSize());
        // Only marks the button as the toolkit's default. Which command Enter runs is decided by
        // the dialog's char hook.
        if (row.kind == ControlKind::DefaultButton)
            button->SetDefault();
        return button;
    }
    case ControlKind::CheckBox:
        return new wxCheckBox(parent, wxID_ANY, text, r.GetPosition(), r.GetSize());
    case ControlKind::RadioButton:
        return new wxRadioButton(parent, wxID_ANY, text, r.GetPosition(), r.GetSize(),
                                 (s & DialogStyle::Group) ? wxRB_GROUP : 0);
    case ControlKind::GroupBox:
        return new wxStaticBox(parent, wxID_ANY, text, r.GetPosition(), r.GetSize());
    case ControlKind::ListBox:
        return new wxListBox(parent, wxID_ANY, r.GetPosition(), r.GetSize(), 0, nullptr,
                             wxLB_SINGLE | ((s & DialogStyle::Sorted) ? wxLB_SORT : 0) |
                                 ((s & DialogStyle::HScroll) ? wxLB_HSCROLL : 0));
    case ControlKind::ComboBox: {
        // A painted drop-down is always read-only, whatever the Editable style says, and it
        // ignores Sorted.
        if (s & DialogStyle::OwnerDrawn)
            return new PaintedComboBox(parent, r.GetPosition(), r.width);
        // An editable drop-down takes free text, which counts as a change just as a choice from
        // its list does.
        long style = (s & DialogStyle::Editable) ? wxCB_DROPDOWN : wxCB_READONLY;
        if (s & DialogStyle::Sorted)
            style |= wxCB_SORT;
        // The row's height includes the dropped list; the closed box takes its own height.
        return new wxComboBox(parent, wxID_ANY, wxEmptyString, r.GetPosition(), wxSize(r.width, -1),
                              0, nullptr, style);
    }
    case ControlKind::Frame:
        // A painted frame draws through onDrawItem's painter; a plain one is an empty panel, which
        // may be sunken.
        if (s & DialogStyle::OwnerDrawn)
            return new PaintedPanel(parent, r,
                                    (s & DialogStyle::Sunken) ? wxBORDER_SUNKEN : wxBORDER_NONE);
        return new wxPanel(parent, wxID_ANY, r.GetPosition(), r.GetSize(),
                           (s & DialogStyle::Sunken) ? wxBORDER_SUNKEN : wxBORDER_NONE);
    case ControlKind::ScrollBar:
        return new wxScrollBar(parent, wxID_ANY, r.GetPosition(), r.GetSize(),
                               (s & DialogStyle::Vertical) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
    }
    return nullptr;
}

// A control of a dialog seen as a Control of its own.
class DialogItem : public Control {
public:
    // Points the Control's weak reference at the control window, so this Control stops acting once
    // the toolkit destroys that window. Dialog::item makes it and keeps it in the Entry.
    explicit DialogItem(wxWindow *window) { impl->window = window; }
};

} // namespace

Dialog::Dialog(const DialogTemplate &layout, Control *parent)
    : table(layout), widgets(std::make_unique<Widgets>()) {
    // Throws before any window is made when no Application is current.
    if (!Application::current())
        throw std::runtime_error("A dialog needs the display, and none is open.");
    // With a parent, the toolkit window belongs to the parent's window and goes when that window
    // goes; Widgets::window then becomes null.
    wxWindow *parentWindow = parent ? windowOf(*parent) : nullptr;
    widgets->caption = layout.caption ? layout.caption : "";
    auto *window = new Widgets::Window(parentWindow, toWxShown(widgets->caption));
    window->owner = this;
    widgets->window = window;
    // The Dialog is itself a Control, and this makes that Control stand for the dialog window.
    impl->window = window;

    const wxSize letters = window->GetTextExtent(kAlphabet);
    // The average width of the 52 letters, halved with rounding. For example, letters 364 pixels
    // wide give 364 / 26 = 14 and (14 + 1) / 2 = 7, which is 364 / 52. Both bases are at least 1.
    widgets->baseX = std::max(1, (letters.x / 26 + 1) / 2);
    widgets->baseY = std::max(1, window->GetCharHeight());
    const Rect client = toPixels({0, 0, layout.cx, layout.cy});
    // The template's client size comes first; the dialog is grown below if its controls or its
    // caption need more room.
    window->SetClientSize(client.width(), client.height());

    for (size_t i = 0; i < layout.controlCount; ++i) {
        const DialogControl &row = layout.controls[i];
        const Rect r = toPixels(row.rect);
        wxWindow *w = makeControl(window, row, wxRect(r.left, r.top, r.width(), r.height()));
        if (!w)
            continue;
        // operator[] makes the entry; a repeated id reuses the entry made for the earlier row.
        Widgets::Entry &entry = widgets->controls[row.id];
        entry.kind = row.kind;
        entry.style = row.style;
        entry.window = w;
        if (row.kind == ControlKind::Label) {
            entry.labelText = row.text ? row.text : "";
            // The label is wrapped before its minimum is measured, so the minimum height is that
            // of the wrapped text.
            wrapLabel(entry);
        }
        growToToolkitMinimum(entry);
        if (row.style & DialogStyle::Disabled)
            w->Enable(false);
        if (row.style & DialogStyle::Hidden)
            w->Show(false);
        // Each binding captures the Window and the id, not the Dialog. It reads owner when the
        // event arrives, and ~Dialog clears owner, so events that arrive after the Dialog is gone
        // are dropped.
        const int32_t id = row.id;
        switch (row.kind) {
        case ControlKind::Button:
        case ControlKind::DefaultButton:
            w->Bind(wxEVT_BUTTON, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchCommand(id);
            });
            break;
        // Check boxes and radio buttons count as commands, like buttons: onCommand handlers
        // receive their clicks.
        case ControlKind::CheckBox:
            w->Bind(wxEVT_CHECKBOX, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchCommand(id);
            });
            break;
        case ControlKind::RadioButton:
            w->Bind(wxEVT_RADIOBUTTON, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchCommand(id);
            });
            break;
        // Typing in an edit counts as a change. setText uses ChangeValue, which raises no
        // wxEVT_TEXT, so values set from code call no change handler.
        case ControlKind::Edit:
            w->Bind(wxEVT_TEXT, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchChange(id);
            });
            break;
        case ControlKind::ListBox:
            w->Bind(wxEVT_LISTBOX, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchChange(id);
            });
            w->Bind(wxEVT_LISTBOX_DCLICK, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchHandler(window->owner->widgets->doubleClickHandlers, id);
            });
            break;
        case ControlKind::ComboBox:
            w->Bind(wxEVT_COMBOBOX, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchChange(id);
            });
            // Typing in an editable drop-down also counts as a change.
            w->Bind(wxEVT_TEXT, [window, id](wxCommandEvent &) {
                if (window->owner)
                    window->owner->dispatchChange(id);
            });
            break;
        case ControlKind::ScrollBar:
            // Every kind of scroll event reaches scrollMoved, so a change handler runs for thumb
            // drags, page steps and jumps alike.
            for (const wxEventTypeTag<wxScrollEvent> &type :
                 {wxEVT_SCROLL_CHANGED, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                  wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM,
                  wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN}) {
                // Only the line arrows carry a direction: -1 up, +1 down, 0 for anything else.
                // scrollMoved applies its own line step only when the direction is not 0.
                const int32_t arrow = type == wxEVT_SCROLL_LINEUP     ? -1
                                      : type == wxEVT_SCROLL_LINEDOWN ? 1
                                                                      : 0;
                w->Bind(type, [window, id, arrow](wxScrollEvent &) {
                    if (window->owner)
                        window->owner->scrollMoved(id, arrow);
                });
            }
            break;
        default:
            break;
        }
        w->Bind(wxEVT_SET_FOCUS, [window, id](wxFocusEvent &event) {
            // Skip lets the toolkit's own focus handling run as well; the registered focus handler
            // runs after that.
            event.Skip();
            if (window->owner)
                window->owner->dispatchHandler(window->owner->widgets->focusHandlers, id);
        });
    }

    // Enter presses the focused button, else the default button, else OK; a multi-line edit
    // keeps its Enter. Escape is Cancel whether or not the dialog shows a Cancel button.
    window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent &event) {
        Dialog *self = window->owner;
        const int key = event.GetKeyCode();
        // A key pressed with any modifier is passed on, so only bare Escape and bare Enter are
        // taken here.
        if (!self || event.GetModifiers() != wxMOD_NONE) {
            event.Skip();
            return;
        }
        if (key == WXK_ESCAPE) {
            // Escape runs Cancel's command. A handler registered for kIdCancel takes the place of
            // the plain end(kIdCancel).
            self->dispatchCommand(kIdCancel);
            return;
        }
        if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
            event.Skip();
            return;
        }
        wxWindow *focus = wxWindow::FindFocus();
        // A multi-line edit keeps its Enter for a line break.
        if (auto *text = dynamic_cast<wxTextCtrl *>(focus); text && text->IsMultiLine()) {
            event.Skip();
            return;
        }
        if (dynamic_cast<wxButton *>(focus))
            if (const int32_t id = self->widgets->idOf(focus)) {
                self->dispatchCommand(id);
                return;
            }
        // The first shown and enabled default button in id order.
        for (const auto &[id, entry] : self->widgets->controls)
            if (entry.kind == ControlKind::DefaultButton && entry.window->IsShown() &&
                entry.window->IsEnabled()) {
                self->dispatchCommand(id);
                return;
            }
        // When there is no default button, OK's command runs, which without a handler of its own
        // validates and closes through closeIfValid.
        self->dispatchCommand(kIdOk);
    });
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent &event) {
        // While the Dialog exists, closing the window (for example with the title bar's close box)
        // is vetoed and runs Cancel's command instead. A close that cannot be vetoed, or one that
        // comes after the Dialog is gone, only ends the modal loop or hides the window; the window
        // is destroyed in ~Dialog.
        if (window->owner && event.CanVeto()) {
            event.Veto();
            window->owner->dispatchCommand(kIdCancel);
            return;
        }
        if (window->IsModal())
            window->EndModal(kIdCancel);
        else
            window->Hide();
    });

    // A control grown past the template's client area takes the dialog with it.
    wxSize needed = window->GetClientSize();
    // A margin of 4 units to the right and below. For example, with baseX 7 the margin is 7 pixels
    // wide, so a control at x 300 that is 100 wide needs a client width of 399 + 1 + 7 = 407.
    const Rect margin = toPixels({0, 0, 4, 4});
    for (const auto &[id, entry] : widgets->controls) {
        const wxRect r = entry.window->GetRect();
        needed.x = std::max(needed.x, r.GetRight() + 1 + margin.width());
        needed.y = std::max(needed.y, r.GetBottom() + 1 + margin.height());
    }
    // A narrow template under a long caption grows so that the title bar shows the caption; its
    // controls stay in the middle.
    const int32_t title = titleBarWidth(window, window->GetTitle());
    if (title > needed.x) {
        // Half of the extra width goes to the left of the controls. For example, a 300-pixel
        // dialog under a 400-pixel title moves its controls 50 pixels to the right.
        const int shift = (title - needed.x) / 2;
        for (auto &[id, entry] : widgets->controls)
            entry.window->Move(entry.window->GetPosition() + wxPoint(shift, 0));
        needed.x = title;
    }
    if (needed != window->GetClientSize())
        window->SetClientSize(needed);

    if (parentWindow)
        window->CentreOnParent(wxBOTH);
    else
        window->Centre(wxBOTH);
}

Dialog::~Dialog() {
    // If the toolkit has already destroyed the window, there is nothing left to close.
    if (widgets->window) {
        // owner is cleared first, so events raised by EndModal or by Destroy never reach the
        // Dialog being destroyed.
        widgets->window->owner = nullptr;
        if (widgets->window->IsModal())
            widgets->window->EndModal(kIdCancel);
        widgets->window->Destroy();
    }
    // A Dialog destroyed while it is still the innermost one passes that role back to the dialog
    // it was running inside.
    if (innermost == this)
        innermost = outer;
}

int32_t Dialog::run() {
    Widgets::Window *window = widgets->window;
    // A dialog that is already in run, or whose window is gone, answers Cancel without showing
    // anything.
    if (!window || inRun)
        return kIdCancel;
    // 0 means that nothing has ended the dialog yet. An end(0) therefore reads as Cancel once the
    // loop returns.
    endResult = 0;
    inRun = true;
    // Nested runs form a chain: this dialog remembers the one it runs inside and becomes the
    // innermost until its loop returns.
    outer = innermost;
    innermost = this;
    // Cleared so that a focus call made during set-up shows up in focusChosen.
    focusChosen = false;
    runGuarded([this] { setupWindow(); });
    // A handler run by the set-up may already have ended the dialog.
    if (endResult == 0) {
        // When the set-up chose no focus, the first control may get it (focusFirstTextField).
        if (!focusChosen)
            focusFirstTextField();
        hideToolTips();
    }
    // Blocks in the toolkit's modal loop until EndModal is called, either by end or by the close
    // handling.
    window->ShowModal();
    innermost = outer;
    inRun = false;
    // A loop ended without a recorded result counts as Cancel.
    if (endResult == 0)
        endResult = kIdCancel;
    return endResult;
}

void Dialog::end(int32_t result) {
    // The result is recorded even when the window is not in its modal loop. run returns this
    // recorded value, not the one ShowModal gives.
    endResult = result;
    if (widgets->window && widgets->window->IsModal())
        widgets->window->EndModal(result);
}

bool Dialog::isRunning() const { return inRun; }

Dialog *Dialog::running() { return innermost; }

// The default set-up only copies the dialog's values into its controls (toControls).
void Dialog::setupWindow() { toControls(); }

// Acts as a click would: a registered handler runs, or else the built-in OK, Cancel or Help
// behaviour, OK's validation included.
void Dialog::press(int32_t id) { dispatchCommand(id); }

// Only edits and editable drop-downs can hold typed text; an edit that holds a path is skipped,
// because path() returns its bytes without converting them to design text. The first offending
// control in id order gets the focus with its text selected, and the returned message carries the
// dialog's caption.
std::optional<MessageRequest> Dialog::characterProblem() {
    for (auto &[id, entry] : widgets->controls) {
        if (entry.holdsPath || !entry.window)
            continue;
        wxString typed;
        if (entry.kind == ControlKind::Edit)
            typed = static_cast<wxTextCtrl *>(entry.window)->GetValue();
        else if (entry.kind == ControlKind::ComboBox && (entry.style & DialogStyle::Editable))
            typed = dynamic_cast<wxTextEntry *>(entry.window)->GetValue();
        else
            continue;
        const char32_t refused = firstCharacterOutsideDesignText(typed);
        if (refused == 0)
            continue;
        focus(id);
        MessageRequest request;
        request.text = "The character " + describeCharacter(refused) +
                       " cannot be stored in a design: a design holds only the characters of "
                       "the Western European character set (Windows-1252). Please remove it or "
                       "type another character.";
        request.caption = widgets->caption;
        request.icon = MessageIcon::Warning;
        return request;
    }
    return std::nullopt;
}

// The character check runs before fromControls, so fromControls never reads a character that
// fromWx would turn into "?". A problem is shown and the dialog stays open; otherwise the dialog
// ends with OK.
bool Dialog::closeIfValid() {
    std::optional<MessageRequest> problem = characterProblem();
    if (!problem)
        problem = fromControls();
    if (problem) {
        messageService().show(*problem);
        return false;
    }
    end(kIdOk);
    return true;
}

void Dialog::dispatchCommand(int32_t id) {
    // A registered handler takes the place of the built-in OK, Cancel and Help behaviour entirely.
    auto it = widgets->commandHandlers.find(id);
    if (it != widgets->commandHandlers.end()) {
        // The count is taken before the handler runs, so the comparison below shows whether the
        // handler opened a modal window.
        const unsigned long modalsBefore = modalsShown();
        // The handler may replace itself while it runs.
        std::function<void()> handler = it->second;
        runGuarded(handler);
        // A button that opened a dialog of its own has been answered there: Enter in this one
        // goes to its default button again, not to the button that opened the other.
        const Widgets::Entry *e = widgets->find(id);
        // The focus is moved only when every one of these holds: a modal window was opened, this
        // dialog still runs and has not been ended, the control is a plain button, and the focus
        // is on that button or on nothing.
        if (modalsShown() != modalsBefore && inRun && endResult == 0 && e &&
            e->kind == ControlKind::Button) {
            const int32_t focused = widgets->focusedId();
            if (focused == id || focused == 0)
                focusDefaultButton(id);
        }
        return;
    }
    switch (id) {
    case kIdOk:
        // Guarded because closeIfValid runs fromControls, which is user code.
        runGuarded([this] { closeIfValid(); });
        break;
    case kIdCancel:
        end(kIdCancel);
        break;
    case kIdHelp:
        showHelp();
        break;
    default:
        break;
    }
}

void Dialog::dispatchChange(int32_t id) { dispatchHandler(widgets->changeHandlers, id); }

// An id without a handler does nothing.
void Dialog::dispatchHandler(const std::map<int32_t, std::function<void()>> &handlers, int32_t id) {
    auto it = handlers.find(id);
    if (it == handlers.end())
        return;
    // A copy: the handler may replace itself.
    std::function<void()> handler = it->second;
    runGuarded(handler);
}

void Dialog::scrollMoved(int32_t id, int32_t arrow) {
    // Acts only on an existing scroll bar of this dialog; any other id does nothing.
    Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::ScrollBar)
        return;
    auto *bar = static_cast<wxScrollBar *>(e->window);
    // The toolkit moves the thumb one position per arrow click; a longer step is ours.
    if (arrow != 0 && e->lineStep > 1) {
        // The last thumb position is the range minus one, because the thumb is one position wide
        // (setScrollRange).
        const int most = std::max(0, bar->GetRange() - 1);
        // For example, with a line step of 5 and a last thumb of 10, the toolkit's move down to 11
        // is replaced by 15, and at most by the last position.
        bar->SetThumbPosition(std::clamp(e->lastThumb + arrow * e->lineStep, 0, most));
    }
    // Recorded so that the next arrow click steps from here.
    e->lastThumb = bar->GetThumbPosition();
    // The change handler runs only after the position is final.
    dispatchChange(id);
}

void Dialog::onCommand(int32_t id, std::function<void()> handler) {
    // Each of these registrations replaces the handler held for the same id.
    widgets->commandHandlers[id] = std::move(handler);
}

void Dialog::onChange(int32_t id, std::function<void()> handler) {
    widgets->changeHandlers[id] = std::move(handler);
}

void Dialog::onDoubleClick(int32_t id, std::function<void()> handler) {
    widgets->doubleClickHandlers[id] = std::move(handler);
}

void Dialog::onFocus(int32_t id, std::function<void()> handler) {
    widgets->focusHandlers[id] = std::move(handler);
}

void Dialog::setHelpHandler(std::function<void(int32_t)> handler) {
    // Shared by every dialog, and kept after any one dialog is gone.
    helpHandler() = std::move(handler);
}

void Dialog::showHelp() {
    // Without a handler, Help does nothing.
    if (helpHandler())
        runGuarded([this] { helpHandler()(table.helpContext); });
}

// Empty once the toolkit has destroyed the window.
std::string Dialog::caption() const { return widgets->window ? widgets->caption : std::string(); }

void Dialog::setCaption(const std::string &caption) {
    // Only the title changes; unlike the constructor, nothing widens the window for a longer
    // caption.
    if (widgets->window)
        widgets->window->SetTitle(toWxShown(caption));
    widgets->caption = caption;
}

void Dialog::centreOnDesktop() {
    // Without the flag the toolkit centres a dialog on its parent.
    if (widgets->window)
        widgets->window->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
}

// Moves the dialog so that it hides as little as possible of a screen rectangle. If the window
// does not overlap it, the dialog stays where it is.
void Dialog::keepClearOf(const Rect &screenArea) {
    Widgets::Window *window = widgets->window;
    if (!window || screenArea.isEmpty())
        return;
    const wxRect area(screenArea.left, screenArea.top, screenArea.width(), screenArea.height());
    wxRect own = window->GetRect();
    // Before its first showing the window manager's frame may not be counted yet: room for a
    // title bar is kept as well.
    if (window->GetSize() == window->GetClientSize())
        own.height += 2 * window->GetCharHeight();
    if (!own.Intersects(area))
        return;
    // The display under the middle of the rectangle, or the first display when that point lies on
    // none.
    int display =
        wxDisplay::GetFromPoint(wxPoint(area.x + area.width / 2, area.y + area.height / 2));
    if (display == wxNOT_FOUND)
        display = 0;
    const wxRect desk = wxDisplay(unsigned(display)).GetClientArea();
    // A little room between the dialog's frame and the rectangle.
    const int gap = 8;
    // The candidates are the current place, then places above, below, left of and right of the
    // rectangle.
    const wxPoint places[] = {
        {own.x, own.y},
        {own.x, area.y - own.height - gap},
        {own.x, area.GetBottom() + 1 + gap},
        {area.x - own.width - gap, own.y},
        {area.GetRight() + 1 + gap, own.y},
    };
    wxPoint best = places[0];
    int64_t leastHidden = -1;
    for (wxPoint place : places) {
        // Each candidate is pushed into the desktop's client area first, so a place beyond the
        // screen edge slides back and may hide part of the rectangle again.
        place.x = std::max(desk.x, std::min(place.x, desk.GetRight() + 1 - own.width));
        place.y = std::max(desk.y, std::min(place.y, desk.GetBottom() + 1 - own.height));
        const wxRect hidden = wxRect(place, own.GetSize()).Intersect(area);
        const int64_t size = hidden.IsEmpty() ? 0 : int64_t(hidden.width) * hidden.height;
        // Only a smaller hidden area wins, so ties keep the earlier candidate and the current
        // place is kept first. For example, a dialog 200 high over a rectangle whose top is at 500
        // gets 500 - 200 - 8 = 292 as its "above" top.
        if (leastHidden < 0 || size < leastHidden) {
            leastHidden = size;
            best = place;
        }
    }
    if (best != own.GetPosition())
        window->Move(best);
}

// The units go through toPixels; the controls stay where they are.
void Dialog::setClientSizeInUnits(int32_t cx, int32_t cy) {
    if (!widgets->window)
        return;
    const Rect client = toPixels({0, 0, cx, cy});
    widgets->window->SetClientSize(client.width(), client.height());
}

Size Dialog::clientSize() const {
    if (!widgets->window)
        return {};
    const wxSize size = widgets->window->GetClientSize();
    return Size{size.x, size.y};
}

// False for an unknown id and also once the window is gone.
bool Dialog::hasControl(int32_t id) const { return widgets->find(id) != nullptr; }

// Gets the text the way each kind holds it: a label's given text without its wrap breaks; an
// edit's or drop-down's value as design text (fromWx); a list box's selected line, or an empty
// string when none is selected; the labels of other kinds in UTF-8.
std::string Dialog::text(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e)
        return {};
    switch (e->kind) {
    case ControlKind::Label:
        return e->labelText;
    case ControlKind::Edit:
        // An edit filled by setPath returns path bytes, not design text.
        if (e->holdsPath)
            return path(id);
        return fromWx(static_cast<wxTextCtrl *>(e->window)->GetValue());
    case ControlKind::ComboBox:
        // Both drop-down classes are text entries, plain and painted alike.
        return fromWx(dynamic_cast<wxTextEntry *>(e->window)->GetValue());
    case ControlKind::ListBox: {
        auto *list = static_cast<wxListBox *>(e->window);
        const int index = list->GetSelection();
        return index == wxNOT_FOUND ? std::string() : fromWx(list->GetString(index));
    }
    case ControlKind::Frame:
        return {};
    case ControlKind::GroupBox:
        return fromWxUtf8(static_cast<wxStaticBox *>(e->window)->GetLabelText());
    default:
        return fromWxUtf8(e->window->GetLabel());
    }
}

// Writes each kind in the way text() reads it back. ChangeValue raises no change event, so no
// change handler runs.
void Dialog::setText(int32_t id, const std::string &text) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    switch (e->kind) {
    case ControlKind::Label:
        e->labelText = text;
        wrapLabel(*e);
        break;
    case ControlKind::Edit:
        // Plain text replaces any path held, so text() and path() no longer return the path's
        // bytes.
        e->holdsPath = false;
        static_cast<wxTextCtrl *>(e->window)->ChangeValue(toWx(text));
        break;
    case ControlKind::ComboBox:
        dynamic_cast<wxTextEntry *>(e->window)->ChangeValue(toWx(text));
        break;
    case ControlKind::ListBox: {
        auto *list = static_cast<wxListBox *>(e->window);
        // A list box only selects the first line that matches exactly, with case counting. Without
        // a match the current selection stays.
        const int index = list->FindString(toWx(text), true);
        if (index != wxNOT_FOUND)
            list->SetSelection(index);
        break;
    }
    case ControlKind::Frame:
        break;
    case ControlKind::GroupBox:
        // A frame's title has no mnemonic: every "&" is shown as it is.
        static_cast<wxStaticBox *>(e->window)->SetLabelText(toWxShown(text));
        break;
    default:
        // Buttons, check boxes and radio buttons take the text as their label.
        e->window->SetLabel(toWxShown(text));
        break;
    }
}

void Dialog::setPath(int32_t id, const std::string &path) {
    Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::Edit)
        return;
    e->holdsPath = true;
    e->pathBytes = path;
    // The shown text is kept, so path() can tell whether the user edited the field.
    e->pathShown = toWxShown(path);
    static_cast<wxTextCtrl *>(e->window)->ChangeValue(e->pathShown);
}

std::string Dialog::path(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::Edit)
        return {};
    const wxString shown = static_cast<wxTextCtrl *>(e->window)->GetValue();
    // The text is unchanged, so the very bytes given to setPath come back, even those the shown
    // conversion could not carry. Once the text is edited, the text is converted as a path
    // instead.
    if (e->holdsPath && shown == e->pathShown)
        return e->pathBytes;
    return fromWxPath(shown);
}

// The text as shown, in UTF-8, without conversion to design text, so characters outside
// Windows-1252 survive. A label's shown text includes the line breaks added by wrapping.
std::string Dialog::shownText(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e)
        return {};
    switch (e->kind) {
    case ControlKind::Edit:
        return fromWxUtf8(static_cast<wxTextCtrl *>(e->window)->GetValue());
    case ControlKind::ComboBox:
        // A drop-down that is not a text entry has no shown text here.
        if (auto *entry = dynamic_cast<wxTextEntry *>(e->window))
            return fromWxUtf8(entry->GetValue());
        return {};
    case ControlKind::ListBox: {
        auto *list = static_cast<wxListBox *>(e->window);
        const int index = list->GetSelection();
        return index == wxNOT_FOUND ? std::string() : fromWxUtf8(list->GetString(index));
    }
    case ControlKind::Label:
        return fromWxUtf8(static_cast<wxStaticText *>(e->window)->GetLabelText());
    default:
        return fromWxUtf8(e->window->GetLabel());
    }
}

void Dialog::setTextLimit(int32_t id, size_t maxCharacters) {
    Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::Edit)
        return;
    auto *edit = static_cast<wxTextCtrl *>(e->window);
    // Only a single-line edit is limited; a multi-line edit ignores the call.
    if (edit->IsSingleLine())
        edit->SetMaxLength(maxCharacters);
}

// Accepts an optional sign and decimal digits, with blanks or tabs around them. For example, " -12
// " gives -12, while "12a", "- 5", "0x10" and "3000000000" give no value. An empty text also gives
// none.
std::optional<int32_t> Dialog::integer(int32_t id) const {
    const std::string value = text(id);
    const char *begin = value.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '\0')
        return std::nullopt;
    // strtol would take leading blanks after the sign and a "0x" never; check the digits first.
    const char *p = begin;
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return std::nullopt;
    // Cleared so that an ERANGE left over from an earlier call is not read.
    errno = 0;
    char *end = nullptr;
    const long long parsed = std::strtoll(begin, &end, 10);
    // strtoll's own range and the 32-bit range are both checked; either one exceeded gives no
    // value.
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    // Anything after the number other than trailing blanks refuses the whole text.
    if (*end != '\0')
        return std::nullopt;
    return int32_t(parsed);
}

void Dialog::setInteger(int32_t id, int32_t value) { setText(id, std::to_string(value)); }

bool Dialog::checked(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e)
        return false;
    // Only check boxes and radio buttons can be checked; any other kind reads false.
    if (e->kind == ControlKind::CheckBox)
        return static_cast<wxCheckBox *>(e->window)->GetValue();
    if (e->kind == ControlKind::RadioButton)
        return static_cast<wxRadioButton *>(e->window)->GetValue();
    return false;
}

void Dialog::setChecked(int32_t id, bool on) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    // A radio button can only be switched on here. Switching another one of its group on is what
    // switches it off, so setChecked(id, false) on a radio button does nothing.
    if (e->kind == ControlKind::CheckBox)
        static_cast<wxCheckBox *>(e->window)->SetValue(on);
    else if (e->kind == ControlKind::RadioButton && on)
        static_cast<wxRadioButton *>(e->window)->SetValue(true);
}

bool Dialog::isEnabled(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    return e && e->window->IsEnabled();
}

void Dialog::enable(int32_t id, bool on) { switchControl(id, on, &wxWindow::Enable); }

bool Dialog::isVisible(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    return e && e->window->IsShown();
}

void Dialog::setVisible(int32_t id, bool on) { switchControl(id, on, &wxWindow::Show); }

// The focus is read before the change, because after it the toolkit has no focus left to ask
// about. The focus moves on only when this control held it and is being disabled or hidden.
template <class Switch> void Dialog::switchControl(int32_t id, bool on, Switch change) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    // The toolkit leaves the window without a focus when it goes: keys would then reach nothing.
    const bool hadFocus = !on && widgets->focusedId() == id;
    (e->window->*change)(on);
    if (hadFocus)
        focusDefaultButton(id);
}

// Moves the focus from `leaving` to a control that can take it: one that is shown and enabled and
// is not a label, a group box or a frame. The first such default button in id order wins.
void Dialog::focusDefaultButton(int32_t leaving) {
    auto takes = [](const Widgets::Entry &entry) {
        return entry.kind != ControlKind::Label && entry.kind != ControlKind::GroupBox &&
               entry.kind != ControlKind::Frame && entry.window->IsShown() &&
               entry.window->IsEnabled();
    };
    for (const auto &[id, entry] : widgets->controls)
        if (id != leaving && entry.kind == ControlKind::DefaultButton && takes(entry)) {
            focus(id);
            return;
        }
    // No default button to take it: the next control in the layout's order, as Tab goes.
    size_t at = 0;
    // If leaving is not in the template, the walk below starts from the second row.
    while (at < table.controlCount && table.controls[at].id != leaving)
        ++at;
    // Walks the template's order, wrapping around, starting after leaving. For example, with five
    // rows and leaving at the third, the walk visits the fourth, fifth, first and second rows.
    // With an empty template the loop does not run.
    for (size_t step = 1; step <= table.controlCount; ++step) {
        const int32_t id = table.controls[(at + step) % table.controlCount].id;
        const Widgets::Entry *e = widgets->find(id);
        if (id != leaving && e && takes(*e)) {
            focus(id);
            return;
        }
    }
}

// Looks only at the first control in template order that can take the focus. It gives the focus
// only when that control is a single-line edit that can be written; otherwise the toolkit's own
// choice stands.
void Dialog::focusFirstTextField() {
    for (size_t i = 0; i < table.controlCount; ++i) {
        const DialogControl &row = table.controls[i];
        if (row.kind == ControlKind::Label || row.kind == ControlKind::GroupBox ||
            row.kind == ControlKind::Frame)
            continue;
        Widgets::Entry *e = widgets->find(row.id);
        if (!e || !e->window || !e->window->IsEnabled() || !e->window->IsShown())
            continue;
        if (e->kind == ControlKind::Edit &&
            !(e->style & (DialogStyle::Multiline | DialogStyle::ReadOnly)))
            focus(row.id);
        return;
    }
}

// Marks the focus as chosen for run, and selects all of an edit's text so that typing replaces it.
void Dialog::focus(int32_t id) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    focusChosen = true;
    e->window->SetFocus();
    if (e->kind == ControlKind::Edit)
        static_cast<wxTextCtrl *>(e->window)->SelectAll();
}

namespace {

// The bytes of a path shown as a line of a list.
struct PathData : wxClientData {
    // Attached to a list line as its client object; the list control owns it and deletes it with
    // the line.
    explicit PathData(std::string path) : bytes(std::move(path)) {}
    std::string bytes;
};

// A list box or either kind of drop-down; null for other kinds and for a missing entry.
wxItemContainer *listOf(const Widgets::Entry *e) {
    if (!e)
        return nullptr;
    if (e->kind == ControlKind::ListBox)
        return static_cast<wxListBox *>(e->window);
    if (e->kind == ControlKind::ComboBox)
        return dynamic_cast<wxItemContainer *>(e->window);
    return nullptr;
}

} // namespace

void Dialog::clearList(int32_t id) {
    // Clearing removes the lines along with their attached path bytes.
    if (wxItemContainer *list = listOf(widgets->find(id)))
        list->Clear();
}

int32_t Dialog::addString(int32_t id, const std::string &text) {
    wxItemContainer *list = listOf(widgets->find(id));
    // The index the toolkit gives the new line, which in a sorted list is its sorted place; -1
    // when the id has no list.
    return list ? list->Append(toWx(text)) : -1;
}

int32_t Dialog::addPath(int32_t id, const std::string &path) {
    wxItemContainer *list = listOf(widgets->find(id));
    // Shown as text, with the original bytes attached, so listPath returns them unchanged.
    return list ? list->Append(toWxShown(path), new PathData(path)) : -1;
}

std::string Dialog::listPath(int32_t id, int32_t index) const {
    const wxItemContainer *list = listOf(widgets->find(id));
    if (!list || index < 0 || unsigned(index) >= list->GetCount())
        return {};
    // A line added by addPath gives back its bytes; any other line is converted from its text as a
    // path.
    if (list->HasClientObjectData())
        if (auto *data = dynamic_cast<PathData *>(list->GetClientObject(unsigned(index))))
            return data->bytes;
    return fromWxPath(list->GetString(unsigned(index)));
}

int32_t Dialog::listCount(int32_t id) const {
    const wxItemContainer *list = listOf(widgets->find(id));
    return list ? int32_t(list->GetCount()) : 0;
}

std::string Dialog::listText(int32_t id, int32_t index) const {
    const wxItemContainer *list = listOf(widgets->find(id));
    if (!list || index < 0 || unsigned(index) >= list->GetCount())
        return {};
    // An index out of range gives an empty text.
    return fromWx(list->GetString(unsigned(index)));
}

int32_t Dialog::selection(int32_t id) const {
    const wxItemContainer *list = listOf(widgets->find(id));
    if (!list)
        return -1;
    const int index = list->GetSelection();
    // -1 when no line is selected or the id has no list.
    return index == wxNOT_FOUND ? -1 : index;
}

void Dialog::setSelection(int32_t id, int32_t index) {
    wxItemContainer *list = listOf(widgets->find(id));
    if (!list)
        return;
    // An index out of range clears the selection instead of leaving it as it was.
    if (index >= 0 && unsigned(index) < list->GetCount())
        list->SetSelection(index);
    else
        list->SetSelection(wxNOT_FOUND);
}

void Dialog::setScrollRange(int32_t id, int32_t least, int32_t most, int32_t pageStep) {
    Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::ScrollBar)
        return;
    // A range with most below least collapses to a single position, least.
    if (most < least)
        most = least;
    auto *bar = static_cast<wxScrollBar *>(e->window);
    // The position is read in the caller's terms before least changes. It is then clamped into the
    // new range and set again.
    const int32_t position = scrollPosition(id);
    e->scrollLeast = least;
    // The toolkit's range is the number of positions plus the thumb's size, here one position.
    bar->SetScrollbar(0, 1, most - least + 1, pageStep > 0 ? pageStep : 1);
    setScrollPosition(id, position);
}

int32_t Dialog::scrollPosition(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::ScrollBar)
        return 0;
    return e->scrollLeast + static_cast<wxScrollBar *>(e->window)->GetThumbPosition();
}

// Clamps the position into least and the last position, and calls no change handler. lastThumb
// follows the bar, so a following arrow click steps from here.
void Dialog::setScrollPosition(int32_t id, int32_t position) {
    Widgets::Entry *e = widgets->find(id);
    if (!e || e->kind != ControlKind::ScrollBar)
        return;
    auto *bar = static_cast<wxScrollBar *>(e->window);
    const int32_t most = e->scrollLeast + bar->GetRange() - 1;
    position = std::clamp(position, e->scrollLeast, std::max(e->scrollLeast, most));
    bar->SetThumbPosition(position - e->scrollLeast);
    e->lastThumb = bar->GetThumbPosition();
}

void Dialog::setScrollLineStep(int32_t id, int32_t lineStep) {
    Widgets::Entry *e = widgets->find(id);
    // At least 1. A step of 1 leaves arrow clicks to the toolkit, since scrollMoved only steps for
    // more than 1.
    if (e && e->kind == ControlKind::ScrollBar)
        e->lineStep = std::max(1, lineStep);
}

// Only a painted drop-down or a painted frame takes the painter; other controls ignore it. The
// control is redrawn in any case, so the new painter shows at once.
void Dialog::onDrawItem(int32_t id, std::function<void(Canvas &, const OwnerDrawnItem &)> painter) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    if (auto *combo = dynamic_cast<PaintedComboBox *>(e->window))
        combo->painter = std::move(painter);
    else if (auto *panel = dynamic_cast<PaintedPanel *>(e->window))
        panel->painter = std::move(painter);
    e->window->Refresh();
}

// Only a painted drop-down uses the height. A value of 0 or less returns the measuring to the
// toolkit.
void Dialog::setItemHeight(int32_t id, int32_t pixels) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return;
    if (auto *combo = dynamic_cast<PaintedComboBox *>(e->window))
        combo->itemHeight = pixels;
}

void Dialog::repaint(int32_t id) {
    if (Widgets::Entry *e = widgets->find(id))
        e->window->Refresh();
}

// Made on the first call and kept in the Entry, so later calls return the same pointer. It is gone
// with the Dialog, and it stops acting once its window is destroyed.
Control *Dialog::item(int32_t id) {
    Widgets::Entry *e = widgets->find(id);
    if (!e)
        return nullptr;
    if (!e->item)
        e->item = std::make_unique<DialogItem>(e->window);
    return e->item.get();
}

// Right and bottom are exclusive. For example, a control at (10, 20) that is 30 x 40 gives {10,
// 20, 40, 60}.
Rect Dialog::controlBounds(int32_t id) const {
    const Widgets::Entry *e = widgets->find(id);
    if (!e)
        return {};
    const wxRect r = e->window->GetRect();
    return Rect{r.x, r.y, r.x + r.width, r.y + r.height};
}

namespace {

// Function-local statics, so a registration constructed during static initialisation finds its
// vector already made, whatever order the files are initialised in.
std::vector<const DialogTemplate *> &templateRegistry() {
    static std::vector<const DialogTemplate *> registry;
    return registry;
}

std::vector<HelpContextUse> &helpContextRegistry() {
    static std::vector<HelpContextUse> registry;
    return registry;
}

} // namespace

RegisteredTemplate::RegisteredTemplate(const DialogTemplate &layout) {
    // Only the address is kept, so the template must live as long as the registry is read.
    templateRegistry().push_back(&layout);
}

const std::vector<const DialogTemplate *> &registeredTemplates() { return templateRegistry(); }

RegisteredHelpContext::RegisteredHelpContext(int32_t context, const char *where) {
    helpContextRegistry().push_back({context, where});
}

const std::vector<HelpContextUse> &registeredHelpContexts() { return helpContextRegistry(); }

Size Dialog::baseUnits() const { return Size{widgets->baseX, widgets->baseY}; }

// Reports, in this order: a caption too wide for the title bar; per control, a size too small for
// its text, a reach beyond the client area, a missing margin at the edge, and a run past the
// collapsed bottom; then each overlapping pair. Without a window the list is empty.
std::vector<LayoutProblem> Dialog::layoutProblems() const {
    std::vector<LayoutProblem> problems;
    if (!widgets->window)
        return problems;
    const wxSize client = widgets->window->GetClientSize();
    const int32_t title = titleBarWidth(widgets->window, widgets->window->GetTitle());
    if (title > client.x)
        problems.push_back({0, 0, Size{title - client.x, 0},
                            "the caption \"" + widgets->caption + "\" lacks " +
                                std::to_string(title - client.x) +
                                " pixels of width in a title bar"});
    // Names a control by its id and its text. Edits, lists, drop-downs and frames leave their text
    // out, since it is their content, not a name. A text over 24 characters keeps 21 of them plus
    // "...".
    auto name = [this](int32_t id) {
        std::string text = this->text(id);
        const Widgets::Entry *e = widgets->find(id);
        if (e && (e->kind == ControlKind::Edit || e->kind == ControlKind::ListBox ||
                  e->kind == ControlKind::ComboBox || e->kind == ControlKind::Frame))
            text.clear();
        if (text.size() > 24)
            text = text.substr(0, 21) + "...";
        return "control " + std::to_string(id) + (text.empty() ? "" : " \"" + text + "\"");
    };
    const Rect groupMargin = toPixels({0, 0, 2, 2});
    // The bottom of the collapsed dialog in pixels, or 0 when the template defines no collapsed
    // height.
    const int32_t collapsedBottom =
        table.collapsedCy > 0 ? toPixels({0, 0, 0, table.collapsedCy}).height() : 0;
    for (const auto &[id, entry] : widgets->controls) {
        const wxRect r = entry.window->GetRect();
        wxSize least = toolkitMinimum(entry.window);
        const wxSize lines = linesMinimum(entry);
        least.x = std::max(least.x, lines.x);
        // The closed drop-down takes its own height.
        if (entry.kind == ControlKind::ComboBox)
            least.y = 0;
        const int32_t short_x = std::max(0, least.x - r.width);
        const int32_t short_y = std::max(0, least.y - r.height);
        if (short_x > 0 || short_y > 0)
            problems.push_back({id, 0, Size{short_x, short_y},
                                name(id) + " lacks " + std::to_string(short_x) + " x " +
                                    std::to_string(short_y) + " pixels for its text"});
        const int32_t out_x = std::max(0, r.GetRight() + 1 - client.x);
        const int32_t out_y = std::max(0, r.GetBottom() + 1 - client.y);
        if (out_x > 0 || out_y > 0)
            problems.push_back({id, 0, Size{out_x, out_y},
                                name(id) + " reaches " + std::to_string(out_x) + " x " +
                                    std::to_string(out_y) + " pixels beyond the dialog"});
        // A group box's frame runs along its rectangle's edges: flush with the dialog's edge it
        // merges with the window's border and looks cut off.
        const bool group = entry.kind == ControlKind::GroupBox;
        const int32_t edge_x = group ? groupMargin.width() : 0;
        const int32_t edge_y = group ? groupMargin.height() : 0;
        // The part already reported as beyond the dialog is subtracted, so this reports only the
        // missing margin. For example, a group box that ends 2 pixels inside the edge with a
        // 4-pixel margin lacks 2 pixels.
        const int32_t tight_x = std::max(0, r.GetRight() + 1 + edge_x - client.x) - out_x;
        const int32_t tight_y = std::max(0, r.GetBottom() + 1 + edge_y - client.y) - out_y;
        if (tight_x > 0 || tight_y > 0)
            problems.push_back({id, 0, Size{tight_x, tight_y},
                                name(id) + " lacks " + std::to_string(tight_x) + " x " +
                                    std::to_string(tight_y) +
                                    " pixels of margin at the dialog's edge"});
        // Shown collapsed, the dialog ends below its top part: what starts in that part must end
        // in it, a group box with its margin.
        if (collapsedBottom > 0 && r.y < collapsedBottom) {
            const int32_t past = r.GetBottom() + 1 + edge_y - collapsedBottom;
            if (past > 0)
                problems.push_back({id, 0, Size{0, past},
                                    name(id) + " runs " + std::to_string(past) +
                                        " pixels past the bottom of the collapsed dialog"});
        }
    }
    // True when outer is a group box or frame that wholly contains the inner rectangle. In a group
    // box, the inner control must also start below the title line, taken as three quarters of the
    // character height (12 pixels for a height of 16).
    auto holds = [](const Widgets::Entry &outer, const wxRect &o, const wxRect &i) {
        if (outer.kind != ControlKind::GroupBox && outer.kind != ControlKind::Frame)
            return false;
        if (!o.Contains(i))
            return false;
        // A group box's title line belongs to the title.
        if (outer.kind == ControlKind::GroupBox) {
            const int title = outer.window->GetCharHeight() * 3 / 4;
            return i.y >= o.y + title;
        }
        return true;
    };
    // Each pair of controls is checked once. Controls hidden by the template's style are skipped
    // whatever their current visibility, and so are pairs with identical rectangles.
    for (auto a = widgets->controls.begin(); a != widgets->controls.end(); ++a) {
        for (auto b = std::next(a); b != widgets->controls.end(); ++b) {
            const Widgets::Entry &ea = a->second;
            const Widgets::Entry &eb = b->second;
            if ((ea.style & DialogStyle::Hidden) || (eb.style & DialogStyle::Hidden))
                continue;
            const wxRect ra = ea.window->GetRect();
            const wxRect rb = eb.window->GetRect();
            if (ra == rb || !ra.Intersects(rb))
                continue;
            if (holds(ea, ra, rb) || holds(eb, rb, ra))
                continue;
            // Two group boxes side by side may share an edge line.
            const wxRect both = ra.Intersect(rb);
            // Two group boxes or frames may overlap by up to 2 pixels in width or in height
            // without a report.
            if ((ea.kind == ControlKind::GroupBox || ea.kind == ControlKind::Frame) &&
                (eb.kind == ControlKind::GroupBox || eb.kind == ControlKind::Frame) &&
                (both.width <= 2 || both.height <= 2))
                continue;
            problems.push_back({a->first, b->first, Size{both.width, both.height},
                                name(a->first) + " overlaps " + name(b->first) + " by " +
                                    std::to_string(both.width) + " x " +
                                    std::to_string(both.height) + " pixels"});
        }
    }
    return problems;
}

Rect Dialog::toPixels(const DialogRect &units) const {
    const int32_t left = scaled(units.x, widgets->baseX, 4);
    const int32_t top = scaled(units.y, widgets->baseY, 8);
    const int32_t right = scaled(units.x + units.cx, widgets->baseX, 4);
    const int32_t bottom = scaled(units.y + units.cy, widgets->baseY, 8);
    return Rect{left, top, right, bottom};
}

} // namespace platform
