/*
 * Resolves the brush colour to RGB when the brush is made or edited, and makes the drawing brush
 * on first select. Each select is counted until its deselect. The record holds only the colour
 * after the base record. A copy or a read starts with no cached brush and a zero count.
 */
#include "model/SBrush.h"

#include "model/ColorChooser.h"
#include "platform/Beep.h"
#include "platform/Color.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {

// Custom colours of the colour dialog, shared by every brush for the life of the process.
uint32_t brushCustomColors[ColorChooser::kCustomColorCount] = {};

} // namespace

SBrush &SBrush::defaultBrush() {
    // A function-local static, so the white brush is made on first use and every caller gets the
    // same one.
    static SBrush brush(platform::rgb(255, 255, 255));
    return brush;
}

SBrush::SBrush(uint32_t color) : color(platform::resolveColor(color)) {}

SBrush::SBrush(const SBrush &other) : Pobject(other), color(other.color) {}

SBrush &SBrush::operator=(const SBrush &other) {
    if (this != &other) {
        Pobject::operator=(other);
        color = other.color;
        cached.reset();
        selectCount = 0;
    }
    return *this;
}

SBrush::SBrush(ObjInputStream &in) : Pobject(in) {}

SBrush::~SBrush() {
    // A nonzero count means some select still lacks its deselect; the destructor only warns with a
    // beep.
    if (selectCount != 0)
        platform::messageBeep();
}

// Record:
//   colour  uint32  RGB
void SBrush::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << color;
}

void SBrush::read(ObjInputStream &in) {
    Pobject::read(in);
    cached.reset();
    selectCount = 0;
    in >> color;
}

void SBrush::deselect(platform::Canvas &dc) {
    dc.restoreBrush();
    --selectCount;
}

bool SBrush::editColor(platform::Window *owner) {
    ColorChooser *chooser = getColorChooser();
    if (!chooser)
        return false;
    uint32_t chosen = color;
    // The dialog works on a local copy, so Cancel leaves the stored colour untouched.
    if (!chooser->chooseColor(owner, chosen, brushCustomColors))
        return false;
    color = platform::resolveColor(chosen);
    // Drops the cached brush so that the next select makes one in the new colour.
    release();
    return true;
}

uint32_t SBrush::getColor() const { return color; }

void SBrush::release() { cached.reset(); }

bool SBrush::select(platform::Canvas &dc) {
    if (!cached)
        cached = platform::Brush::solid(color);
    dc.selectBrush(*cached);
    ++selectCount;
    return true;
}
