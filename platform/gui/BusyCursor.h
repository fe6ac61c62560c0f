#pragma once
// The wait cursor over every window of the program for the lifetime of the object (the studio
// blocks while the exporter works). Nesting is allowed; without a display it does nothing.

namespace platform {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool shown = false;
};

} // namespace platform
