/*
 * Saves what offsetOrigin returns on the canvas or the feedback layer when a group is given, and
 * hands it back to setOrigin in the destructor. Only the target passed to the constructor is
 * touched.
 */
#include "didavude/SpaceTranslator.h"

#include "didavude/FeedbackLayer.h"
#include "didavude/IconGroup.h"
#include "platform/Canvas.h"

SpaceTranslator::SpaceTranslator(platform::Canvas &dc, IconGroup *group) : dc(&dc), group(group) {
    if (group) {
        platform::Point o = group->getOrigin();
        saved = dc.offsetOrigin(o.x, o.y);
    }
}

SpaceTranslator::SpaceTranslator(FeedbackLayer &feedback, IconGroup *group)
    : feedback(&feedback), group(group) {
    if (group) {
        platform::Point o = group->getOrigin();
        saved = feedback.offsetOrigin(o.x, o.y);
    }
}

SpaceTranslator::~SpaceTranslator() {
    if (!group)
        return;
    if (dc)
        dc->setOrigin(saved);
    if (feedback)
        feedback->setOrigin(saved);
}
