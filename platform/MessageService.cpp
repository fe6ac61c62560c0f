/*
 * Every message goes through one process-wide service pointer, which starts at a file-local stderr
 * service. setMessageService swaps that pointer, and showMessage packs its arguments into a
 * MessageRequest for whichever service is current. The recording service hands out scripted
 * answers first in, first out, then falls back to each request's default.
 */
#include "platform/MessageService.h"

#include <cstdio>

namespace platform {

namespace {
StderrMessageService stderrService;
MessageService* current = &stderrService;
} // namespace

MessageResult StderrMessageService::show(const MessageRequest& request) {
    if (request.caption.empty())
        std::fprintf(stderr, "%s\n", request.text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    return request.defaultResult;
}

MessageResult RecordingMessageService::show(const MessageRequest& request) {
    requests.push_back(request);
    if (answers.empty())
        return request.defaultResult;
    MessageResult answer = answers.front();
    answers.pop_front();
    return answer;
}

MessageService& messageService() { return *current; }

// A null argument never leaves the pointer null, so messageService() can always dereference it.
void setMessageService(MessageService* service) { current = service ? service : &stderrService; }

MessageResult showMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                          MessageButtons buttons, MessageResult defaultResult) {
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    return messageService().show(request);
}

} // namespace platform
