#include "platform/gui/WindowMessageService.h"

#include "platform/gui/Application.h"
#include "platform/gui/ControlImpl.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <gtk/gtk.h>

namespace platform {

namespace {

// The desktop's stock icon of the kind; null for none.
const char *iconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "dialog-information";
    case MessageIcon::Warning:
        return "dialog-warning";
    case MessageIcon::Error:
        return "dialog-error";
    case MessageIcon::Question:
        return "dialog-question";
    case MessageIcon::None:
        break;
    }
    return nullptr;
}

// The toolkit's message box shows no picture of its kind by itself: the icon of the box about
// to be shown is put in when the box is shown, before it is first drawn. One box at a time is
// being shown (a box shown from another's loop takes its turn), so one pending name suffices.
const char *pendingIcon = nullptr;

gboolean addPendingIcon(GSignalInvocationHint *, guint count, const GValue *values, gpointer) {
    if (count == 0 || !pendingIcon)
        return TRUE;
    GObject *object = static_cast<GObject *>(g_value_get_object(&values[0]));
    if (!object || !GTK_IS_MESSAGE_DIALOG(object))
        return TRUE;
    GtkWidget *image = gtk_image_new_from_icon_name(pendingIcon, GTK_ICON_SIZE_DIALOG);
    pendingIcon = nullptr;
    gtk_widget_show(image);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(object), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
    return TRUE;
}

// Watches every widget's "show" for the message box that takes the pending icon.
void watchShownBoxes() {
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, addPendingIcon, nullptr,
                               nullptr);
}

long iconStyle(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return wxICON_INFORMATION;
    case MessageIcon::Warning:
        return wxICON_WARNING;
    case MessageIcon::Error:
        return wxICON_ERROR;
    case MessageIcon::Question:
        return wxICON_QUESTION;
    case MessageIcon::None:
        break;
    }
    return wxICON_NONE;
}

long buttonStyle(MessageButtons buttons, MessageResult defaultResult) {
    switch (buttons) {
    case MessageButtons::Ok:
        return wxOK;
    case MessageButtons::OkCancel:
    case MessageButtons::RetryCancel:
        return wxOK | wxCANCEL | (defaultResult == MessageResult::Cancel ? wxCANCEL_DEFAULT : 0);
    case MessageButtons::YesNo:
        return wxYES_NO | (defaultResult == MessageResult::No ? wxNO_DEFAULT : 0);
    case MessageButtons::YesNoCancel:
        return wxYES_NO | wxCANCEL |
               (defaultResult == MessageResult::No       ? wxNO_DEFAULT
                : defaultResult == MessageResult::Cancel ? wxCANCEL_DEFAULT
                                                         : 0);
    }
    return wxOK;
}

MessageResult resultOf(int id, MessageButtons buttons) {
    switch (id) {
    case wxID_OK:
        return buttons == MessageButtons::RetryCancel ? MessageResult::Retry : MessageResult::Ok;
    case wxID_YES:
        return MessageResult::Yes;
    case wxID_NO:
        return MessageResult::No;
    default:
        break;
    }
    // Closing the box any other way is the way out it offers.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return MessageResult::No;
    default:
        return MessageResult::Cancel;
    }
}

} // namespace

MessageResult WindowMessageService::show(const MessageRequest &request) {
    if (!Application::current() || !wxTheApp)
        return StderrMessageService().show(request);
    long style =
        iconStyle(request.icon) | buttonStyle(request.buttons, request.defaultResult) | wxCENTRE;
    if (request.taskModal)
        style |= wxDIALOG_NO_PARENT;
    wxMessageDialog dialog(request.taskModal ? nullptr : wxTheApp->GetTopWindow(),
                           toWxShown(request.text), toWxShown(request.caption), style);
    if (request.buttons == MessageButtons::RetryCancel)
        dialog.SetOKCancelLabels("&Retry", wxID_CANCEL);
    hideToolTips();
    watchShownBoxes();
    pendingIcon = iconName(request.icon);
    const int answer = dialog.ShowModal();
    pendingIcon = nullptr;
    return resultOf(answer, request.buttons);
}

} // namespace platform
