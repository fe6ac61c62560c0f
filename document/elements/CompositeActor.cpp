/*
 * Answers true to boundsFollowChildren, so the container refits its rectangle to its children; the
 * constructors only pass through.
 */
#include "document/elements/CompositeActor.h"

CompositeActor::CompositeActor(int16_t x, int16_t y, int16_t width, int16_t height)
    : ActorContainer(x, y, width, height) {}

CompositeActor::CompositeActor(ObjInputStream &in) : ActorContainer(in) {}

bool CompositeActor::boundsFollowChildren() { return true; }
