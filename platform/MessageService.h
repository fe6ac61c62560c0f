#pragma once
// Message boxes as a service: the model and the persistence library report problems and ask
// questions through it without knowing whether a window, a terminal or a test is listening.

#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageResult { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The answer a run without anybody to ask takes (headless export, tests with no script).
    MessageResult defaultResult = MessageResult::Ok;
    bool taskModal = true;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageResult show(const MessageRequest& request) = 0;
};

// Writes "caption: text" to standard error and answers with the request's default.
class StderrMessageService : public MessageService {
public:
    MessageResult show(const MessageRequest& request) override;
};

// Keeps every request for tests to inspect; answers from a script, then with the default.
class RecordingMessageService : public MessageService {
public:
    MessageResult show(const MessageRequest& request) override;

    void scriptAnswer(MessageResult answer) { answers.push_back(answer); }
    const std::vector<MessageRequest>& shown() const { return requests; }
    void clear() { requests.clear(); answers.clear(); }

private:
    std::vector<MessageRequest> requests;
    std::deque<MessageResult> answers;
};

// The service in force; a StderrMessageService until another is installed.
MessageService& messageService();
// Installs a service (not owned); nullptr restores the stderr service.
void setMessageService(MessageService* service);

// Shorthand for the common case.
MessageResult showMessage(const std::string& text, const std::string& caption,
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageResult defaultResult = MessageResult::Ok);

// Installs a recording service for the lifetime of the object (tests).
class ScopedRecordingMessages {
public:
    ScopedRecordingMessages() { setMessageService(&recorder); }
    ~ScopedRecordingMessages() { setMessageService(nullptr); }
    ScopedRecordingMessages(const ScopedRecordingMessages&) = delete;
    ScopedRecordingMessages& operator=(const ScopedRecordingMessages&) = delete;
    RecordingMessageService& operator*() { return recorder; }
    RecordingMessageService* operator->() { return &recorder; }

private:
    RecordingMessageService recorder;
};

} // namespace platform
