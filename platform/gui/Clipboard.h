#pragma once
// The desktop's clipboard with blocks of bytes under a private format of our own, named by a
// string: every program of ours that names the same format sees the same blocks.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Clipboard {
public:
    // Replaces what the clipboard holds with the block; false when the clipboard could not be
    // opened (nothing changed).
    static bool put(const std::string &format, const std::vector<uint8_t> &block);
    // The same with `text` as plain text beside the block, for programs that paste text, and,
    // when `html` is not empty, that as an HTML fragment ("text/html") for programs that paste
    // markup.
    static bool put(const std::string &format, const std::vector<uint8_t> &block,
                    const std::string &text, const std::string &html = std::string());
    // The plain text the clipboard holds; false (and an empty text) when it holds none.
    static bool getText(std::string &text);
    // Whether the clipboard holds a block of the format.
    static bool holds(const std::string &format);
    // The block of the format; false (and an empty block) when there is none or the clipboard
    // could not be opened.
    static bool get(const std::string &format, std::vector<uint8_t> &block);
    // Empties the clipboard.
    static void clear();
};

} // namespace platform
