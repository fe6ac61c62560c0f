#include "platform/gui/SyntheticInput.h"

#include "platform/gui/Application.h"
#include "platform/gui/ControlImpl.h"

#include <wx/textentry.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace platform {

void SyntheticInput::press(Key key, bool withShift) {
    int code = WXK_RETURN;
    switch (key) {
    case Key::Enter:
        code = WXK_RETURN;
        break;
    case Key::Escape:
        code = WXK_ESCAPE;
        break;
    case Key::Tab:
        code = WXK_TAB;
        break;
    case Key::Space:
        code = WXK_SPACE;
        break;
    case Key::Up:
        code = WXK_UP;
        break;
    case Key::Down:
        code = WXK_DOWN;
        break;
    case Key::Left:
        code = WXK_LEFT;
        break;
    case Key::Right:
        code = WXK_RIGHT;
        break;
    case Key::F1:
        code = WXK_F1;
        break;
    case Key::F10:
        code = WXK_F10;
        break;
    case Key::CapsLock:
        code = WXK_CAPITAL;
        break;
    case Key::NumLock:
        code = WXK_NUMLOCK;
        break;
    case Key::Delete:
        code = WXK_DELETE;
        break;
    case Key::Backspace:
        code = WXK_BACK;
        break;
    case Key::Home:
        code = WXK_HOME;
        break;
    case Key::End:
        code = WXK_END;
        break;
    case Key::PageUp:
        code = WXK_PAGEUP;
        break;
    case Key::PageDown:
        code = WXK_PAGEDOWN;
        break;
    }
    wxUIActionSimulator().Char(code, withShift ? wxMOD_SHIFT : wxMOD_NONE);
}

void SyntheticInput::pressWithControl(char letter) {
    // The simulator takes letters as their upper-case key codes.
    const int code = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    wxUIActionSimulator().Char(code, wxMOD_CONTROL);
}

void SyntheticInput::type(const std::string &text) { wxUIActionSimulator().Text(text.c_str()); }

bool SyntheticInput::commitText(const std::string &utf8) {
    wxWindow *focused = wxWindow::FindFocus();
    // A drop-down's edit is a child of the drop-down.
    for (wxWindow *w = focused; w; w = w->GetParent()) {
        if (auto *entry = dynamic_cast<wxTextEntry *>(w)) {
            entry->WriteText(toWxUtf8(utf8));
            return true;
        }
        if (w->IsTopLevel())
            break;
    }
    return false;
}

void SyntheticInput::click(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseClick();
}

void SyntheticInput::moveMouse(Point screenPoint) {
    wxUIActionSimulator().MouseMove(screenPoint.x, screenPoint.y);
}

void SyntheticInput::rightClick(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
}

void SyntheticInput::doubleClick(Point screenPoint) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(screenPoint.x, screenPoint.y);
    simulator.MouseDblClick();
}

void SyntheticInput::pressLeft() { wxUIActionSimulator().MouseDown(); }

void SyntheticInput::releaseLeft() { wxUIActionSimulator().MouseUp(); }

bool focusShownWindow(const std::string &title) {
    if (!Application::current())
        return false;
    bool found = false;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item && !found; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        const gchar *text = gtk_window_get_title(GTK_WINDOW(widget));
        if (!gtk_widget_get_mapped(widget) || !text || title != text)
            continue;
        gtk_window_present(GTK_WINDOW(widget));
        // Without a window manager this hands the X input focus over directly.
        gdk_window_focus(gtk_widget_get_window(widget), GDK_CURRENT_TIME);
        found = true;
    }
    g_list_free(windows);
    if (found)
        Application::pump();
    return found;
}

std::vector<ShownWindow> shownWindows() {
    std::vector<ShownWindow> result;
    if (!Application::current())
        return result;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget))
            continue;
        ShownWindow shown;
        if (const gchar *title = gtk_window_get_title(GTK_WINDOW(widget)))
            shown.title = title;
        if (GTK_IS_MESSAGE_DIALOG(widget)) {
            gchar *text = nullptr;
            g_object_get(widget, "text", &text, nullptr);
            if (text)
                shown.message = text;
            g_free(text);
        }
        result.push_back(shown);
    }
    g_list_free(windows);
    return result;
}

namespace {

// The widget's rectangle on the desktop, empty when it has no window or no size. A widget with
// a window of its own (a top-level window included) starts at that window's origin; one without
// is placed by its allocation within its parent's window.
Rect screenRectOf(GtkWidget *widget) {
    GdkWindow *window = gtk_widget_get_window(widget);
    if (!window)
        return Rect{};
    GtkAllocation box;
    gtk_widget_get_allocation(widget, &box);
    int x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    if (!gtk_widget_get_has_window(widget) && !gtk_widget_is_toplevel(widget)) {
        x += box.x;
        y += box.y;
    }
    return Rect{x, y, x + box.width, y + box.height};
}

void collectAreas(GtkWidget *widget, const ShownArea &top, std::vector<ShownArea> &areas) {
    if (!gtk_widget_get_mapped(widget))
        return;
    ShownArea area = top;
    area.kind = G_OBJECT_TYPE_NAME(widget);
    area.screenRect = screenRectOf(widget);
    if (!area.screenRect.isEmpty())
        areas.push_back(area);
    if (!GTK_IS_CONTAINER(widget))
        return;
    GList *children = nullptr;
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget *child, gpointer list) {
            *static_cast<GList **>(list) = g_list_append(*static_cast<GList **>(list), child);
        },
        &children);
    for (GList *item = children; item; item = item->next)
        collectAreas(GTK_WIDGET(item->data), top, areas);
    g_list_free(children);
}

void collectMenuEntries(GtkWidget *menu, std::vector<ShownMenuEntry> &entries) {
    GList *children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList *item = children; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!GTK_IS_MENU_ITEM(widget) || GTK_IS_SEPARATOR_MENU_ITEM(widget) ||
            !gtk_widget_get_mapped(widget))
            continue;
        ShownMenuEntry entry;
        if (const gchar *label = gtk_menu_item_get_label(GTK_MENU_ITEM(widget)))
            for (const gchar *c = label; *c; ++c)
                if (*c != '_')
                    entry.text += *c;
        GtkAllocation box;
        gtk_widget_get_allocation(widget, &box);
        int originX = 0, originY = 0;
        gdk_window_get_origin(gtk_widget_get_window(widget), &originX, &originY);
        entry.screenRect = Rect{originX + box.x, originY + box.y, originX + box.x + box.width,
                                originY + box.y + box.height};
        entry.enabled = gtk_widget_get_sensitive(widget);
        entries.push_back(entry);
    }
    g_list_free(children);
}

} // namespace

std::vector<ShownArea> shownAreas() {
    std::vector<ShownArea> areas;
    if (!Application::current())
        return areas;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget) ||
            gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_POPUP)
            continue;
        ShownArea top;
        if (const gchar *title = gtk_window_get_title(GTK_WINDOW(widget)))
            top.window = title;
        top.modal = gtk_window_get_modal(GTK_WINDOW(widget));
        top.fileChooser = GTK_IS_FILE_CHOOSER(widget);
        collectAreas(widget, top, areas);
    }
    g_list_free(windows);
    return areas;
}

std::vector<ShownMenuEntry> shownMenuEntries() {
    std::vector<ShownMenuEntry> entries;
    if (!Application::current())
        return entries;
    GList *windows = gtk_window_list_toplevels();
    for (GList *item = windows; item; item = item->next) {
        GtkWidget *widget = GTK_WIDGET(item->data);
        if (!gtk_widget_get_mapped(widget) ||
            gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_POPUP)
            continue;
        GtkWidget *child = gtk_bin_get_child(GTK_BIN(widget));
        if (child && GTK_IS_MENU(child))
            collectMenuEntries(child, entries);
    }
    g_list_free(windows);
    return entries;
}

} // namespace platform
