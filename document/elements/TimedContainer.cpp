#include "document/elements/TimedContainer.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {

// Format version from which the record carries the duration (older scenes read it themselves).
constexpr uint16_t kVersionWithDuration = 38;

constexpr int32_t kDefaultDuration = 10000;

} // namespace

TimedContainer::TimedContainer() : ActorContainer(0, 0, 0, 0) { setDuration(kNeverEnds); }

TimedContainer::TimedContainer(int16_t x, int16_t y, int16_t width, int16_t height)
    : ActorContainer(x, y, width, height) {
    setDuration(kDefaultDuration);
}

TimedContainer::TimedContainer(ObjInputStream &in) : ActorContainer(in) {}

// Record of a timed container (after the actor container's part):
//   duration                   int32    ms; read since 38 (a bare old record never ends)
void TimedContainer::write(ObjOutputStream &out) const {
    ActorContainer::write(out);
    out << duration;
}

void TimedContainer::read(ObjInputStream &in) {
    ActorContainer::read(in);
    duration = kNeverEnds;
    if (in.getVersion() >= kVersionWithDuration)
        in >> duration;
}

int32_t TimedContainer::getDuration(bool capped) const {
    if (capped && duration > kCappedDuration)
        return kCappedDuration;
    return duration;
}

void TimedContainer::setDuration(int32_t ms) {
    duration = ms;
    changed();
}
