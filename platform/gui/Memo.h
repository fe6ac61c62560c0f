#pragma once
// A read-only text box of many lines with a vertical scroll bar; a line longer than the box is
// wrapped at a word (or, for a longer word, between characters), never cut at the right edge.

#include "platform/gui/Control.h"

#include <string>
#include <vector>

namespace platform {

class Memo : public Control {
public:
    Memo(Control &parent, const Rect &bounds);

    // Adds a line at the end; a text with line breaks adds one line per part.
    void addLine(const std::string &line);
    void clear();
    std::vector<std::string> lines() const;
};

} // namespace platform
