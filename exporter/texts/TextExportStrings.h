#pragma once
// The texts the text exporters hand to the movie.

#include <string>
#include <vector>

// One line of a text field per display line: each line without its first "\r" and the
// character right after it (when there is one), followed by "\n"; the last line too.
std::string joinTextLines(const std::vector<std::string> &lines);

// A copy of the text's characters up to its first zero byte, as a movie string holds them.
std::string makeFString(const std::string &text);
