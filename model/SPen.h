#pragma once
// A stored pen: a colour (always RGB; a system colour is resolved when the pen is made or
// edited), a style and a width, and the drawing pen made from them on first use. The drawing
// pen is always an inside-frame pen of the colour and width; the stored style is kept for the
// views but does not change it. A cached pen keeps its width until it is made anew.
//
// Record: colour (uint32), style (int32), width (uint16).

#include "trov/Pobject.h"

#include "platform/Canvas.h"

#include <cstdint>
#include <optional>

namespace platform {
class Window;
}

class SPen : public Pobject {
public:
    static constexpr int16_t classId = 30109;

    // The views' shared default pen: black, width 0, solid.
    static SPen &defaultPen();

    SPen(uint32_t color, uint16_t width, int8_t style);
    // Copies colour, width and style, not the cached pen.
    SPen(const SPen &other);
    // Copies colour, width and style; drops the cached pen and clears the selection count.
    SPen &operator=(const SPen &other);
    explicit SPen(ObjInputStream &in);
    // Still selected somewhere: beeps. Then the cached pen goes.
    ~SPen() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Drops the cached pen, clears the count and reads the record.
    void read(ObjInputStream &in) override;

    // The canvas takes back the pen it had before; the count goes down by one.
    virtual void deselect(platform::Canvas &dc);
    // As SBrush::editColor, with the custom colours that all pens share.
    virtual bool editColor(platform::Window *owner);
    virtual uint32_t getColor() const;
    virtual int8_t getStyle() const;
    virtual uint16_t getWidth() const;
    // Deletes the cached pen.
    virtual void release();
    // Makes the cached pen when there is none (with refresh, always anew from the current colour
    // and width), selects it into the canvas and counts the selection; false when no pen can be
    // made.
    virtual bool select(platform::Canvas &dc, bool refresh = false);
    virtual void setWidth(uint16_t width);

    int getSelectCount() const { return selectCount; }
    bool hasCachedPen() const { return cached.has_value(); }
    // The pen that select puts into the canvas (made now when none is cached yet).
    platform::Pen drawingPen() const;

private:
    uint32_t color = 0;
    int8_t style = 0;
    uint16_t width = 0;
    std::optional<platform::Pen> cached;
    int selectCount = 0;
};
