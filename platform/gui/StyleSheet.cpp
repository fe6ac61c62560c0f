/*
 * Loads a CSS sheet onto the default screen once per sheet pointer, then tags the widget with the
 * style class that the sheet's rules select.
 */
#include "platform/gui/StyleSheet.h"

#include <gtk/gtk.h>

#include <set>

namespace platform {

void useStyleClass(GtkWidget *widget, const char *sheet, const char *styleClass) {
    // Keyed by pointer, so the same text held at another address is loaded again.
    static std::set<const char *> added;
    if (added.insert(sheet).second) {
        GtkCssProvider *css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css, sheet, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    if (widget)
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), styleClass);
}

} // namespace platform
