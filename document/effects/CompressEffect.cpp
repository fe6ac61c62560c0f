/*
 * Splits the target into letters and gives each a point-mode slide to its own spot in a row, one
 * text height times the factor apart.
 */
#include "document/effects/CompressEffect.h"

#include "document/effects/SlideEffect.h"
#include "document/elements/Actor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

CompressEffect::CompressEffect() : slide(new SlideEffect(this)) {
    slide->claimOwnership();
    slide->setMode(SlideEffect::kPoint);
}

CompressEffect::~CompressEffect() { delete slide; }

void CompressEffect::apply(Actor *target, int32_t start, int32_t end) {
    std::vector<Actor *> *letters = splitIntoLetters(target);
    if (!letters)
        return;
    const auto count = static_cast<int64_t>(letters->size());
    // Set again on every apply, since a slide read from a record may carry another mode.
    slide->setMode(SlideEffect::kPoint);
    int16_t tx = 0;
    int16_t ty = 0;
    int16_t tw = 0;
    int16_t th = 0;
    target->getPosition(tx, ty);
    target->getSize(tw, th);
    // In 64 bits: a stored factor may be any 32-bit value.
    const int64_t spacing = static_cast<int64_t>(th) * spacingFactor;
    // The row's width is count-1 gaps plus the text width. With 3 letters, th 10 and factor 7,
    // spacing is 70; centred, x starts at tx-70, giving points tx-70, tx and tx+70.
    const int64_t line = (count - 1) * spacing + tw;
    int64_t x = 0;
    if (alignment == kCentred)
        x = tx - ((count - 1) * spacing) / 2;
    else if (alignment == kRightAligned)
        x = tx + tw - line - spacing;
    else
        x = tx + spacing;
    for (Actor *letter : *letters) {
        // Clamped to 32 bits; every letter's point uses the text's top y.
        slide->setPoint(static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)), ty);
        slide->apply(letter, start, end);
        x += spacing;
    }
}

// Record of a compress effect (after the effect's part):
//   spacing factor    int32
//   alignment         uint8
//   slide             SlideEffect record
void CompressEffect::write(ObjOutputStream &out) const {
    CompoundEffect::write(out);
    out << spacingFactor;
    out << alignment;
    out << slide;
}

void CompressEffect::read(ObjInputStream &in) {
    CompoundEffect::read(in);
    in >> spacingFactor;
    in >> alignment;
    // If the record's part is not a usable SlideEffect, this throws before the delete, so the old
    // slide stays.
    replacePart(slide, in, "slide");
}
