#pragma once
// A plain container without a bevel; its children are placed in its client coordinates.

#include "platform/gui/Control.h"

namespace platform {

class Panel : public Control {
public:
    explicit Panel(Control &parent);
};

} // namespace platform
