#pragma once
// A stored brush: a colour (always RGB; a system colour is resolved when the brush is made or
// edited) and the drawing brush made from it on first use. The selection count tracks how many
// selections into a canvas are not yet undone.
//
// Record: colour (uint32).

#include "trov/Pobject.h"

#include "platform/Canvas.h"

#include <cstdint>
#include <optional>

namespace platform {
class Window;
}

class SBrush : public Pobject {
public:
    static constexpr int16_t classId = 30110;

    // The views' shared default brush: white.
    static SBrush &defaultBrush();

    explicit SBrush(uint32_t color);
    // Copies the colour, not the cached brush.
    SBrush(const SBrush &other);
    // Copies the colour; drops the cached brush and clears the selection count.
    SBrush &operator=(const SBrush &other);
    explicit SBrush(ObjInputStream &in);
    // Still selected somewhere: beeps. Then the cached brush goes.
    ~SBrush() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Drops the cached brush, clears the count and reads the record.
    void read(ObjInputStream &in) override;

    // The canvas takes back the brush it had before; the count goes down by one.
    virtual void deselect(platform::Canvas &dc);
    // The colour dialog over `owner`, started at the current colour with the custom colours
    // that all brushes share. OK stores the choice (resolved to RGB), drops the cached brush and
    // returns true; Cancel, or no dialog available, returns false and changes nothing.
    virtual bool editColor(platform::Window *owner);
    virtual uint32_t getColor() const;
    // Deletes the cached brush.
    virtual void release();
    // Makes the cached brush when there is none, selects it into the canvas and counts the
    // selection; false when no brush can be made.
    virtual bool select(platform::Canvas &dc);

    int getSelectCount() const { return selectCount; }
    bool hasCachedBrush() const { return cached.has_value(); }

private:
    uint32_t color = 0;
    std::optional<platform::Brush> cached;
    int selectCount = 0;
};
