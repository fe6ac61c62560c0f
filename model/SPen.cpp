/*
 * Stores a pen as a colour resolved to RGB, a width and a style. The drawing pen is made lazily as
 * an inside-frame pen of that colour and width, and selects not yet undone by deselect are
 * counted. The record widens the style to int32 and read narrows it back to int8.
 */
#include "model/SPen.h"

#include "model/ColorChooser.h"
#include "platform/Beep.h"
#include "platform/Color.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {

// Custom colours of the colour dialog, shared by every pen for the life of the process.
uint32_t penCustomColors[ColorChooser::kCustomColorCount] = {};

} // namespace

SPen &SPen::defaultPen() {
    static SPen pen(platform::rgb(0, 0, 0), 0, 0);
    return pen;
}

SPen::SPen(uint32_t color, uint16_t width, int8_t style)
    : color(platform::resolveColor(color)), style(style), width(width) {}

SPen::SPen(const SPen &other)
    : Pobject(other), color(other.color), style(other.style), width(other.width) {}

SPen &SPen::operator=(const SPen &other) {
    if (this != &other) {
        Pobject::operator=(other);
        color = other.color;
        style = other.style;
        width = other.width;
        cached.reset();
        selectCount = 0;
    }
    return *this;
}

SPen::SPen(ObjInputStream &in) : Pobject(in) {}

SPen::~SPen() {
    if (selectCount != 0)
        platform::messageBeep();
}

// Record:
//   colour  uint32  RGB
//   style   int32   stored in 8 bits
//   width   uint16  pixels
void SPen::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << color;
    // Widened so the style field of the record takes four bytes; read keeps only the low byte.
    out << int32_t(style);
    out << width;
}

void SPen::read(ObjInputStream &in) {
    Pobject::read(in);
    cached.reset();
    selectCount = 0;
    int32_t storedStyle = 0;
    in >> color;
    in >> storedStyle;
    in >> width;
    // The narrowing keeps the low 8 bits, so a stored 300 reads back as 44.
    style = int8_t(storedStyle);
}

void SPen::deselect(platform::Canvas &dc) {
    dc.restorePen();
    --selectCount;
}

bool SPen::editColor(platform::Window *owner) {
    ColorChooser *chooser = getColorChooser();
    if (!chooser)
        return false;
    uint32_t chosen = color;
    if (!chooser->chooseColor(owner, chosen, penCustomColors))
        return false;
    color = platform::resolveColor(chosen);
    release();
    return true;
}

uint32_t SPen::getColor() const { return color; }
int8_t SPen::getStyle() const { return style; }
uint16_t SPen::getWidth() const { return width; }

void SPen::release() { cached.reset(); }

bool SPen::select(platform::Canvas &dc, bool refresh) {
    // Refresh drops the pen cached before a setWidth or an edit, so the new values take effect at
    // once.
    if (refresh)
        cached.reset();
    if (!cached)
        cached = platform::Pen::insideFrame(color, width);
    dc.selectPen(*cached);
    ++selectCount;
    return true;
}

// Only the field changes: a cached pen keeps the old width until select with refresh, release or
// editColor drops it.
void SPen::setWidth(uint16_t newWidth) { width = newWidth; }

platform::Pen SPen::drawingPen() const {
    // With no cached pen, makes a temporary pen the way select would and leaves the cache empty,
    // because the method is const.
    return cached ? *cached : platform::Pen::insideFrame(color, width);
}
