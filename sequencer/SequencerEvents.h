#pragma once
// The trigger events the sequencer offers, in the order of its event list: each with the item
// data of its list entry, its text and icon, its command (a menu entry of the main window) and
// that command's menu text and hint. The events 3 and 7 are not offered.

#include "document/scripts/TriggerEvent.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace platform {
class Canvas;
}

struct SequencerEvent {
    int32_t itemData;
    const char *text;
    int32_t icon;
    TriggerEvent event;
    int32_t command;
    const char *menuText;
    const char *hint;
};

class SequencerEvents {
public:
    static constexpr int kCount = 6;
    static constexpr int32_t kFirstCommand = 20000;
    static constexpr int32_t kLastCommand = 20005;
    static constexpr int32_t kIconSize = 24;

    // The row at a list index (0 to 5); null outside.
    static const SequencerEvent *at(int index);
    // The list index of an event; -1 for an event not on offer.
    static int indexOf(TriggerEvent event);
    // The list index of a command 20000 to 20005; -1 for any other id.
    static int indexOfCommand(int32_t command);
    // The event's icon (24 × 24) with its top-left corner at `at`, drawn in code.
    static void drawIcon(platform::Canvas &canvas, platform::Point at, int index);
};
