/*
 * Checks the recording message service that a scope installs. Scripted answers are used first,
 * then each call's default answer, and every request is kept in order. Leaving the scope puts the
 * stderr service back as the process-wide one.
 */
#include "platform/MessageService.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MessageService, RecorderKeepsRequestsAndAnswersFromScriptThenDefault) {
    ScopedRecordingMessages messages;
    // Only one answer is scripted, so the second showMessage below has none left and returns its
    // default, Yes.
    messages->scriptAnswer(MessageResult::No);
    EXPECT_EQ(showMessage("Save?", "Question", MessageIcon::Question, MessageButtons::YesNo,
                          MessageResult::Yes),
              MessageResult::No);
    EXPECT_EQ(showMessage("Again?", "Question", MessageIcon::Question, MessageButtons::YesNo,
                          MessageResult::Yes),
              MessageResult::Yes);
    ASSERT_EQ(messages->shown().size(), 2u);
    EXPECT_EQ(messages->shown()[0].text, "Save?");
    EXPECT_EQ(messages->shown()[1].caption, "Question");
}

TEST(MessageService, LeavingTheScopeRestoresTheStderrService) {
    MessageService* inside;
    {
        ScopedRecordingMessages messages;
        inside = &messageService();
        // &*messages yields the recorder itself, so while the scope lives it is the object
        // messageService() returns.
        EXPECT_EQ(inside, &*messages);
    }
    EXPECT_NE(&messageService(), inside);
    EXPECT_NE(dynamic_cast<StderrMessageService*>(&messageService()), nullptr);
}
