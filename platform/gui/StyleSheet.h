#pragma once

typedef struct _GtkWidget GtkWidget;

namespace platform {

// Gives a widget a style class whose rules come from a sheet of the screen: the sheet is added
// to the screen the first time it is used (later uses of the same sheet add nothing), the class
// is added to the widget when there is one.
void useStyleClass(GtkWidget *widget, const char *sheet, const char *styleClass);

} // namespace platform
