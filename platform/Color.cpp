#include "platform/Color.h"

namespace platform {

namespace {

// The classic default scheme. Index 25 has no colour of its own.
constexpr uint32_t kDefaultSystemColors[kSystemColorCount] = {
    rgb(192, 192, 192), // scroll bar
    rgb(0, 128, 128),   // desktop background
    rgb(0, 0, 128),     // active caption
    rgb(128, 128, 128), // inactive caption
    rgb(192, 192, 192), // menu
    rgb(255, 255, 255), // window
    rgb(0, 0, 0),       // window frame
    rgb(0, 0, 0),       // menu text
    rgb(0, 0, 0),       // window text
    rgb(255, 255, 255), // caption text
    rgb(192, 192, 192), // active border
    rgb(192, 192, 192), // inactive border
    rgb(128, 128, 128), // application workspace
    rgb(0, 0, 128),     // highlight
    rgb(255, 255, 255), // highlight text
    rgb(192, 192, 192), // button face
    rgb(128, 128, 128), // button shadow
    rgb(128, 128, 128), // grey text
    rgb(0, 0, 0),       // button text
    rgb(192, 192, 192), // inactive caption text
    rgb(255, 255, 255), // button highlight
    rgb(0, 0, 0),       // 3-D dark shadow
    rgb(223, 223, 223), // 3-D light
    rgb(0, 0, 0),       // tooltip text
    rgb(255, 255, 225), // tooltip background
    rgb(0, 0, 0),       // (unused)
    rgb(0, 0, 128),     // hot-tracked item
    rgb(16, 132, 208),  // active caption gradient
    rgb(181, 181, 181), // inactive caption gradient
    rgb(0, 0, 128),     // highlighted menu item
    rgb(192, 192, 192), // menu bar
};

} // namespace

uint32_t systemColor(int index) {
    if (index < 0 || index >= kSystemColorCount)
        return 0;
    return kDefaultSystemColors[index];
}

uint32_t resolveColor(uint32_t value) {
    if (isSystemColor(value))
        return systemColor(int(value & 0xFFFF));
    return value;
}

} // namespace platform
