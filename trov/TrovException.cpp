/*
 * Every constructor sets the message through setMessage.
 */
#include "trov/TrovException.h"

#include <cstring>

TrovException::TrovException() { setMessage("Unexpected"); }

TrovException::TrovException(const char *text) { setMessage(text); }

void TrovException::setMessage(const char *text) {
    if (!text)
        text = "";
    std::strncpy(message, text, kMessageSize - 1);
    // strncpy leaves no terminator when the text fills all 199 characters.
    message[kMessageSize - 1] = 0;
}

const char *TrovException::what() const noexcept { return message; }
