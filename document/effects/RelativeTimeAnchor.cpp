#include "document/effects/RelativeTimeAnchor.h"

#include "document/effects/TimeAnchorHandle.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

RelativeTimeAnchor::RelativeTimeAnchor(TimeAnchorHandle *reference, int32_t offset, bool locked)
    : offset(offset), locked(locked), reference(reference) {}

int32_t RelativeTimeAnchor::getTime() const { return reference->getTime() + offset; }

void RelativeTimeAnchor::setTime(int32_t ms) {
    const int32_t referenceTime = reference->getTime();
    if (locked) {
        reference->setTime(ms - offset);
        return;
    }
    const int32_t distance = ms - referenceTime;
    if (distance >= 0) {
        offset = distance;
    } else {
        reference->setTime(ms);
        offset = 0;
    }
}

// Record of a relative time anchor:
//   offset      int32 (ms)
//   locked      uint8 (1 or 0)
//   reference   TimeAnchorHandle record or back-reference
// A reference that is null or of another class makes the record corrupt: the anchor has no
// time without it.
void RelativeTimeAnchor::write(ObjOutputStream &out) const {
    TimeAnchor::write(out);
    out << offset;
    out << locked;
    out << reference;
}

void RelativeTimeAnchor::read(ObjInputStream &in) {
    TimeAnchor::read(in);
    in >> offset;
    in >> locked;
    reference = readObjectAs<TimeAnchorHandle>(in);
    if (!reference)
        throw TrovException("RelativeTimeAnchor: reference: no time anchor handle");
}
