#pragma once
// A line of static text.

#include "platform/gui/Control.h"

#include <string>

namespace platform {

class Label : public Control {
public:
    // `at` is the top-left corner in the parent's client coordinates; the label takes the
    // size of its text.
    Label(Control &parent, Point at, const std::string &text);

    std::string text() const;
    void setText(const std::string &text);
};

} // namespace platform
