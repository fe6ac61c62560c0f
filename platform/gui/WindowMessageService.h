#pragma once
// Message boxes on the screen: the windowed form of the message service. A task-modal request
// has no owner; any other is owned by the active window of the application.

#include "platform/MessageService.h"

namespace platform {

class WindowMessageService : public MessageService {
public:
    // Without a started Application the request goes to standard error, as with
    // StderrMessageService.
    MessageResult show(const MessageRequest &request) override;
};

} // namespace platform
