/*
 * Cuts and measures entry text by bytes, one byte counting as one character.
 */
#include "sequencer/EntryText.h"

std::string cutEntryText(const std::string &text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // Example: "ab\r\ncd" cut to 3 would end after the '\r', so it becomes "ab".
    if (end > 0 && text[end - 1] == '\r' && text[end] == '\n')
        --end;
    return text.substr(0, end);
}

std::string firstEntryLine(const std::string &text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

size_t entryLength(const std::string &text) { return text.size(); }
