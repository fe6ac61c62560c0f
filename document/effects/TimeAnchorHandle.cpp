#include "document/effects/TimeAnchorHandle.h"

#include "document/effects/AbsoluteTimeAnchor.h"
#include "document/effects/RelativeTimeAnchor.h"
#include "document/production/ReadObjectTracker.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>

TimeAnchorHandle::TimeAnchorHandle(int32_t ms) : anchor(new AbsoluteTimeAnchor(ms)) {
    anchor->claimOwnership();
}

TimeAnchorHandle::TimeAnchorHandle(TimeAnchorHandle *reference, int32_t offset, bool locked)
    : anchor(new RelativeTimeAnchor(reference, offset, locked)) {
    anchor->claimOwnership();
}

TimeAnchorHandle::~TimeAnchorHandle() {
    delete anchor;
    ReadObjectTracker::objectFreed(this);
}

int32_t TimeAnchorHandle::getTime() const { return anchor->getTime(); }

void TimeAnchorHandle::setTime(int32_t ms) { anchor->setTime(ms); }

void TimeAnchorHandle::freeze() {
    auto *fixed = new AbsoluteTimeAnchor(getTime());
    fixed->claimOwnership();
    delete anchor;
    anchor = fixed;
}

bool TimeAnchorHandle::hasSoundChain() const { return hasChainHeldBy({}); }

bool TimeAnchorHandle::hasChainHeldBy(const std::vector<const EffectScript *> &holders) const {
    const TimeAnchorHandle *handle = this;
    for (int step = 0; step <= kMaxChainLength; ++step) {
        if (!handle || !handle->anchor)
            return false;
        if (!holders.empty() &&
            std::find(holders.begin(), holders.end(), handle->holder) == holders.end())
            return false;
        auto *relative = dynamic_cast<const RelativeTimeAnchor *>(handle->anchor);
        if (!relative)
            return true;
        handle = relative->getReference();
    }
    return false; // a cycle, or a chain no effect actor makes
}

// Record of a time anchor handle:
//   anchor      AbsoluteTimeAnchor or RelativeTimeAnchor record
// A handle without an anchor has no time, and an anchor has one handle: a record naming no
// anchor, or one that another handle holds, is corrupt.
void TimeAnchorHandle::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << anchor;
}

void TimeAnchorHandle::read(ObjInputStream &in) {
    Pobject::read(in);
    delete anchor;
    anchor = nullptr;
    auto *read = readObjectAs<TimeAnchor>(in);
    if (!read)
        throw TrovException("TimeAnchorHandle: anchor: no time anchor");
    if (!read->claimOwnership())
        throw TrovException("TimeAnchorHandle: anchor: held by another handle");
    anchor = read;
}
