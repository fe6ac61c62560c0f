#pragma once
// A tag that acts on a timeline (place, remove, show a frame, label, actions, sound). Only these
// may stand inside a sprite; definitions go to the movie's own list.

#include "exporter/swf/SwfTag.h"

class SwfControlTag : public SwfTag {
protected:
    SwfControlTag() = default;
};
