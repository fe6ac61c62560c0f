/*
 * Ending a decoration notifies the read tracker; points convert to 96-dpi pixels.
 */
#include "document/menus/ItemDecoration.h"

#include "document/production/JavaFont.h"
#include "document/production/ReadObjectTracker.h"

ItemDecoration::~ItemDecoration() { ReadObjectTracker::objectFreed(this); }

// 12 points × 96 / 72 gives 16 pixels.
int32_t pointsToPixels(int32_t points) { return mulDiv(points, 96, 72); }
