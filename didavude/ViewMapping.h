#pragma once
// How a roduz window shows the core's logical plane: device pixel (0, 0) of the client area
// shows logical point viewOrigin + scroll. viewOrigin places a page and its margins in the
// client area (page mode, else 0, 0); scroll is the scroll bars' position. An icon inside a
// group adds the group's origin on top, for the scope of its drawing (SpaceTranslator).

#include "platform/Geometry.h"

class ViewMapping {
public:
    platform::Point toLogical(platform::Point device) const;
    platform::Point toDevice(platform::Point logical) const;
    platform::Rect toLogical(const platform::Rect &device) const;
    platform::Rect toDevice(const platform::Rect &logical) const;
    // The canvas origin that draws logical (0, 0) where it shows.
    platform::Point canvasOrigin() const;

    platform::Point viewOrigin;
    platform::Point scroll;
};
