#pragma once
// Shifts a canvas, or the feedback layer, to a group's origin for a scope, so an icon inside
// the group draws at the group's place; the previous origin comes back at the end. With no
// group it does nothing.

#include "platform/Geometry.h"

class FeedbackLayer;
class IconGroup;

namespace platform {
class Canvas;
}

class SpaceTranslator {
public:
    SpaceTranslator(platform::Canvas &dc, IconGroup *group);
    SpaceTranslator(FeedbackLayer &feedback, IconGroup *group);
    virtual ~SpaceTranslator();
    SpaceTranslator(const SpaceTranslator &) = delete;
    SpaceTranslator &operator=(const SpaceTranslator &) = delete;

private:
    platform::Canvas *dc = nullptr;
    FeedbackLayer *feedback = nullptr;
    IconGroup *group;
    platform::Point saved;
};
