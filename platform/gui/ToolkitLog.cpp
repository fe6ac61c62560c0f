/*
 * Installs a GLib log writer that records the toolkit's warnings, criticals and errors as "domain:
 * message" in one process-wide list, while still handing every record on to GLib's default writer.
 * Nothing is kept until listen is called; lines and clear read and empty that same list. The file
 * also walks the toolkit's top-level windows to find the mapped, untitled, ordinary ones, giving
 * their frame rectangles or whether one has focus, and reports the default screen's size.
 */
#include "platform/gui/ToolkitLog.h"

#include <gtk/gtk.h>

namespace platform {

namespace {

// The list is a function-local static built on first use, shared by keepLine, lines and clear.
std::vector<std::string> &keptLines() {
    static std::vector<std::string> lines;
    return lines;
}

GLogWriterOutput keepLine(GLogLevelFlags level, const GLogField *fields, gsize count,
                          gpointer data) {
    // Only warning, critical and error levels are kept; messages, info and debug output pass
    // straight through.
    if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        std::string domain;
        std::string message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            const auto *value = static_cast<const char *>(fields[i].value);
            // A length of -1 marks a nul-terminated text; other fields are binary.
            if (!value || fields[i].length >= 0)
                continue;
            // A record missing either field still makes a line, e.g. ": text" with an empty
            // domain.
            if (key == "GLIB_DOMAIN")
                domain = value;
            else if (key == "MESSAGE")
                message = value;
        }
        keptLines().push_back(domain + ": " + message);
    }
    // Every record, kept or not, goes on to the default writer, so it still reaches standard
    // error.
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void ToolkitLog::listen() { g_log_set_writer_func(keepLine, nullptr, nullptr); }

const std::vector<std::string> &ToolkitLog::lines() { return keptLines(); }

void ToolkitLog::clear() { keptLines().clear(); }

std::vector<Rect> untitledWindowFrames() {
    std::vector<Rect> frames;
    GList *windows = gtk_window_list_toplevels();
    // The list is newly allocated but its windows are not referenced by it, so only the list
    // itself is freed at the end.
    for (GList *node = windows; node; node = node->next) {
        GtkWindow *window = GTK_WINDOW(node->data);
        const gchar *caption = gtk_window_get_title(window);
        GdkWindow *shown = gtk_widget_get_window(GTK_WIDGET(window));
        // A window counts only if it is mapped, realized (has a GdkWindow), has a null or empty
        // title and is of the TOPLEVEL type, which leaves out popups such as menus and tooltips.
        if (!gtk_widget_get_mapped(GTK_WIDGET(window)) || !shown || (caption && *caption) ||
            gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL)
            continue;
        GdkRectangle r{};
        // Frame extents include the window manager's decorations; e.g. x 100 and width 50 give a
        // right edge of 150.
        gdk_window_get_frame_extents(shown, &r);
        frames.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
    }
    g_list_free(windows);
    return frames;
}

bool untitledWindowHasFocus() {
    bool focused = false;
    GList *windows = gtk_window_list_toplevels();
    for (GList *node = windows; node; node = node->next) {
        GtkWindow *window = GTK_WINDOW(node->data);
        const gchar *caption = gtk_window_get_title(window);
        // Any single matching window with toplevel focus makes the result true; the loop still
        // runs to the end.
        if (gtk_widget_get_mapped(GTK_WIDGET(window)) && !(caption && *caption) &&
            gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
            gtk_window_has_toplevel_focus(window))
            focused = true;
    }
    g_list_free(windows);
    return focused;
}

Size screenSize() {
    GdkScreen *screen = gdk_screen_get_default();
    GdkWindow *root = screen ? gdk_screen_get_root_window(screen) : nullptr;
    // With no default screen or root window the result is a default-constructed Size.
    if (!root)
        return {};
    return {gdk_window_get_width(root), gdk_window_get_height(root)};
}

} // namespace platform
