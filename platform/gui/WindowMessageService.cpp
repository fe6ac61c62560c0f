#include "platform/gui/WindowMessageService.h"

#include "platform/gui/Application.h"
#include "platform/gui/ControlImpl.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace platform {

namespace {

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
    return resultOf(dialog.ShowModal(), request.buttons);
}

} // namespace platform
