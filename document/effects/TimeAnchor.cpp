/*
 * Reports each anchor's destruction to the read tracker.
 */
#include "document/effects/TimeAnchor.h"

#include "document/production/ReadObjectTracker.h"

TimeAnchor::~TimeAnchor() { ReadObjectTracker::objectFreed(this); }
