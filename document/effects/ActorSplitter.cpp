/*
 * Destroying a splitter reports it to the read tracker as freed.
 */
#include "document/effects/ActorSplitter.h"

#include "document/production/ReadObjectTracker.h"

ActorSplitter::~ActorSplitter() { ReadObjectTracker::objectFreed(this); }
