#pragma once
// Shows a PlatformMenu as the toolkit's pop-up menu at a point of a window and answers the id
// of the entry the user chose. The toolkit has no owner-drawn menu entries: an owner-drawn entry
// is shown as a plain one with its entry's text, in the desktop's menu colours (which is all the
// owner drawing painted: the image list draws nothing).

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>

class PlatformMenu;

namespace platform {
class Control;
class PopupMenu;
} // namespace platform

class PlatformMenuPopup {
public:
    // The menu's entries as the toolkit's pop-up will show them: dimmed and disabled entries
    // cannot be chosen, checked ones show a tick.
    static platform::PopupMenu toPopup(const PlatformMenu &menu);
    // Shows the menu at a point of the window's client area and waits for the user; the chosen
    // entry's id, or nothing when the menu was closed without a choice.
    static std::optional<int32_t> track(const PlatformMenu &menu, platform::Control &window,
                                        platform::Point at);
};
