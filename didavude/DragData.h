#pragma once
// What a drag from one roduz to a roduz window carries: the phase, the point in the receiver's
// logical units, the answer of the receiver and the dragged icon. Never stored: write writes
// nothing, read only clears accepted, the target and the phase.

#include "platform/Cursor.h"
#include "platform/Geometry.h"
#include "trov/Pobject.h"

#include <cstdint>

class HvRoduzCore;
class Icon;

class DragData : public Pobject {
public:
    static constexpr int16_t classId = 29143;

    static constexpr uint8_t kPhaseNone = 0;
    static constexpr uint8_t kPhaseEnter = 1;
    static constexpr uint8_t kPhaseOver = 2;
    static constexpr uint8_t kPhaseLeave = 3;

    explicit DragData(Icon *payload);
    explicit DragData(ObjInputStream &in);
    ~DragData() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    // The dragged icon; null once it has been deleted during the drag.
    virtual Icon *getPayload() const { return payload; }

    bool accepted = false;
    platform::Point point;
    platform::Point previousPoint;
    // The roduz that received the last enter or over message; null before the first move and
    // once that roduz has ended (every core forgets itself here as it ends).
    HvRoduzCore *targetWindow = nullptr;
    uint8_t phase = kPhaseNone;
    platform::CursorSpec cursor = platform::CursorSpec::of(platform::StockCursor::Cross);
    Icon *payload = nullptr;
};
