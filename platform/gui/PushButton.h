#pragma once
// A push button in a window that is not a dialog: it runs its handler when clicked.

#include "platform/gui/Control.h"

#include <functional>
#include <string>

namespace platform {

class PushButton : public Control {
public:
    // `bounds` is in the parent's client pixels.
    PushButton(Control &parent, const Rect &bounds, const std::string &text,
               std::function<void()> clicked);
    ~PushButton() override;

    std::string text() const;
    // As if the user clicked it.
    void press();

private:
    std::function<void()> handler;
};

} // namespace platform
