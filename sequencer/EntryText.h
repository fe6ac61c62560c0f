#pragma once
// Text typed into the sequencer's entry fields, as the model takes it: design text, one byte a
// character, cut to a field's size, and the first line of a field.

#include <cstddef>
#include <string>

// The text cut to at most `maxBytes` bytes (characters), never between the carriage return and
// the line feed of one line break.
std::string cutEntryText(const std::string &text, size_t maxBytes);

// The text up to its first line break.
std::string firstEntryLine(const std::string &text);

// How many characters the text holds.
size_t entryLength(const std::string &text);
