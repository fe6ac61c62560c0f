#pragma once
// The edit modes of the position and size setters of actors and path steps. Mode 0 sets the
// values and has the caller record an undoable change holding new minus old; modes 1 and 2
// subtract or add such a difference (undo, redo); mode 3 sets without a record.

#include <cstdint>

namespace editmode {

constexpr int kRecordChange = 0; // set, recording an undoable change
constexpr int kSubtract = 1;     // undo: subtract the given difference
constexpr int kAdd = 2;          // redo: add it again
constexpr int kSetQuietly = 3;   // set without a record

// Applies one edit to a pair of 16-bit design values; an unknown mode changes nothing. The
// caller records the change for kRecordChange before calling, while the old values are there.
inline void applyToPair(int16_t &first, int16_t &second, int32_t newFirst, int32_t newSecond,
                        int mode) {
    switch (mode) {
    case kRecordChange:
    case kSetQuietly:
        first = static_cast<int16_t>(newFirst);
        second = static_cast<int16_t>(newSecond);
        break;
    case kSubtract:
        first = static_cast<int16_t>(first - newFirst);
        second = static_cast<int16_t>(second - newSecond);
        break;
    case kAdd:
        first = static_cast<int16_t>(first + newFirst);
        second = static_cast<int16_t>(second + newSecond);
        break;
    default:
        break;
    }
}

} // namespace editmode
