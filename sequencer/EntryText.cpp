#include "sequencer/EntryText.h"

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string cutEntryText(const std::string &text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    while (end > 0 && continuationByte(text[end]))
        --end;
    if (end > 0 && text[end - 1] == '\r' && text[end] == '\n')
        --end;
    return text.substr(0, end);
}

std::string firstEntryLine(const std::string &text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

size_t entryLength(const std::string &text) {
    size_t length = 0;
    for (char c : text)
        if (!continuationByte(c))
            ++length;
    return length;
}
