#pragma once
// Whole decimal numbers typed by the user.

#include <cstdint>
#include <optional>
#include <string>

// A signed decimal number with blanks (spaces, tabs) around it allowed; nothing for an empty
// text, any other character, or a value beyond 64 bits.
std::optional<int64_t> parseWholeNumber(const std::string &text);
