#pragma once
// The toolkit's own warnings and failed checks ("assertion 'width >= -1' failed",
// "for_size smaller than min-size"), kept so that window checks can fail on them, and where the
// untitled windows on the screen are. Every line still reaches standard error as before.

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace platform {

class ToolkitLog {
public:
    // From now on every warning or failed check the toolkit logs is kept as "domain: message".
    static void listen();
    static const std::vector<std::string> &lines();
    static void clear();
};

// The frames of the mapped top-level windows without a title (a splash), in screen pixels.
std::vector<Rect> untitledWindowFrames();
// Whether a mapped top-level window without a title holds the keyboard focus.
bool untitledWindowHasFocus();
// The default screen's size in pixels.
Size screenSize();

} // namespace platform
