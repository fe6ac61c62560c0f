/*
 * Implements the caption decoration: its default and text-actor-derived settings, its record, the
 * caption's measured width, and the caption actor with its hover scripts. Temporary probe scripts
 * of the hover colour and bold kinds are built only to ask a trigger which track such a script
 * would join. The text-actor constructor uses them to read an existing hover setup. applyTo uses
 * them to delete old hover tracks before adding new scripts, so applying again does not stack
 * tracks.
 */
#include "document/menus/TextDecoration.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/menus/DecorationScripts.h"
#include "document/paths/ColorScript.h"
#include "document/production/JavaFont.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/TextMeasure.h"

#include <algorithm>

namespace {

// The track of the trigger that a script like the probe would join, or null; nothing is added.
ScriptGroup *findTrack(const ScriptTrigger *trigger, const AbstractScript &probe) {
    if (!trigger)
        return nullptr;
    // The first track that accepts the probe's continuity, kind and target is returned.
    for (ScriptGroup *group : trigger->getGroups()) {
        if (group->accepts(probe.isContinuous(), probe.getKind(), probe.getTarget()))
            return group;
    }
    return nullptr;
}

// The hover colour track's and the bold track's probes for a text actor; ended on leaving.
struct HoverProbes {
    // The probes' values and times are 0; findTrack looks only at their continuity, kind and
    // target.
    explicit HoverProbes(TextActor *textActor)
        : color(makeColorScript(textActor, 0, 0)), style(makeFontStyleAction(textActor, 0)) {}
    // Ending the probes in the destructor covers every return path of the callers.
    ~HoverProbes() {
        color->destroy();
        style->destroy();
    }
    HoverProbes(const HoverProbes &) = delete;
    HoverProbes &operator=(const HoverProbes &) = delete;

    ColorScript *color;
    ActionScript *style;
};

int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace

TextDecoration::TextDecoration() : normalColor(0), hoverColor(0xFFFFFF) {
    font.lfHeight = 14;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.setFaceName("Arial");
}

// Both colours start as the design colour, so without a hover colour track the hover colour equals
// the normal one.
TextDecoration::TextDecoration(const TextActor &textActor)
    : normalColor(textActor.getColor()), hoverColor(textActor.getColor()),
      font(textActor.getFont()) {
    // The probes only name the tracks; the text actor's triggers are searched, never changed.
    auto *actor = const_cast<TextActor *>(&textActor);
    const ScriptTrigger *enter = actor->findTrigger(TriggerEvent::MouseEnter);
    if (!enter)
        return;
    HoverProbes probes(actor);
    if (ScriptGroup *track = findTrack(enter, *probes.color)) {
        if (!track->getScripts().empty()) {
            // Only the track's first script counts, and only if it is a colour script.
            if (auto *first = dynamic_cast<ColorScript *>(track->getScripts().front()))
                hoverColor = first->getTargetColor();
        }
    }
    if (ScriptGroup *track = findTrack(enter, *probes.style)) {
        if (!track->getScripts().empty()) {
            auto *first = dynamic_cast<ActionScript *>(track->getScripts().front());
            // Bold on hover is set only when the first style action's style has the bold bit.
            if (first && (first->getFontStyle() & TextActor::kBoldBit))
                boldOnHover = true;
        }
    }
}

TextDecoration::TextDecoration(ObjInputStream &in) : ItemDecoration(in) {}

// Record: normalColor uint32 (RGB); hoverColor uint32 (RGB); font (the stored font form);
// boldOnHover uint8.
void TextDecoration::write(ObjOutputStream &out) const {
    // Colours are written resolved to RGB, so a system colour is stored as its RGB value.
    out << ColoredActor::toRgb(normalColor);
    out << ColoredActor::toRgb(hoverColor);
    writeStoredFont(out, font);
    out << static_cast<uint8_t>(boldOnHover ? 1 : 0);
}

void TextDecoration::read(ObjInputStream &in) {
    in >> normalColor;
    in >> hoverColor;
    readStoredFont(in, font);
    if (font.lfHeight == 0)
        font.lfHeight = 10;
    uint8_t bold = 0;
    in >> bold;
    // Any nonzero byte reads as true.
    boldOnHover = bold != 0;
}

int32_t TextDecoration::space(const ItemLayout &item, int side) const {
    if (side != kCaptionSide)
        return 0;
    LogFont measuring = font;
    // The stored height is in points; measuring needs pixels, and font itself keeps points.
    measuring.lfHeight = pointsToPixels(font.lfHeight);
    const platform::Size extent = measureTextExact(&measuring, item.caption.c_str(),
                                                   static_cast<int>(item.caption.size()), nullptr);
    // For a 60-pixel caption and a menuMargin of 4, this gives 68.
    return extent.cx + 2 * menuMargin;
}

Actor *TextDecoration::build(const ItemLayout &item) {
    const int32_t h = pointsToPixels(font.lfHeight);
    // Vertical centring: by 0, height 24 and a 14-pixel font give a top of 5.
    auto *text =
        new TextActor(item.caption, 0, clamp16(item.textLeft + menuMargin),
                      clamp16(item.by + item.height / 2 - h / 2),
                      clamp16(item.textRight - item.textLeft - 2 * menuMargin), clamp16(h));
    text->setAlignment(TextActor::kLeftAlign);
    applyTo(text, item.group);
    return text;
}

void TextDecoration::applyTo(TextActor *textActor, DesignElement *group) {
    textActor->setColor(normalColor);
    textActor->setFont(font);
    if (!group) {
        HoverProbes probes(textActor);
        // Both Mouse Enter and Mouse Exit lose their colour and style tracks before the new
        // scripts go on.
        for (TriggerEvent event : {TriggerEvent::MouseEnter, TriggerEvent::MouseExit}) {
            ScriptTrigger *trigger = textActor->findTrigger(event);
            if (!trigger)
                continue;
            if (ScriptGroup *track = findTrack(trigger, *probes.color))
                trigger->deleteGroup(track);
            if (ScriptGroup *track = findTrack(trigger, *probes.style))
                trigger->deleteGroup(track);
        }
        // Without a group, the text actor's own triggers receive the scripts.
        group = textActor;
    }
    // The style is read once, so Mouse Enter sets and Mouse Exit clears only the bold bit and
    // keeps the other style bits.
    const uint8_t style = textActor->getFontStyle();
    // Mouse Enter goes to the hover colour with hoverEnterTime; Mouse Exit returns to the normal
    // colour with hoverExitTime.
    addItemScript(group, TriggerEvent::MouseEnter,
                  makeColorScript(textActor, hoverColor, hoverEnterTime));
    if (boldOnHover)
        addItemScript(group, TriggerEvent::MouseEnter,
                      makeFontStyleAction(textActor, style | TextActor::kBoldBit));
    addItemScript(group, TriggerEvent::MouseExit,
                  makeColorScript(textActor, normalColor, hoverExitTime));
    if (boldOnHover)
        addItemScript(group, TriggerEvent::MouseExit,
                      makeFontStyleAction(textActor, style & ~TextActor::kBoldBit));
}
