/*
 * Only a destructor, which reports the record as freed to the read's object tracker.
 */
#include "document/files/EmptyRecord.h"

#include "document/production/ReadObjectTracker.h"

EmptyRecord::~EmptyRecord() { ReadObjectTracker::objectFreed(this); }
