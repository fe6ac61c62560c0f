/*
 * Wraps a roduz window whose core it creates. After each scroll it compares the position with the
 * last one and tells only the listener of the axis that moved.
 */
#include "sequencer/window/ScriptView.h"

#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/TimeLine.h"

ScriptView::ScriptView(platform::Control &parent, int32_t x, int32_t y, int32_t width,
                       int32_t height)
    : HvOwlRoduz(parent, new ScriptViewRoduzCore, std::string(), x, y, width, height, true) {}

ScriptViewRoduzCore *ScriptView::scriptCore() const {
    return static_cast<ScriptViewRoduzCore *>(getCore());
}

void ScriptView::scrolled() {
    HvOwlRoduz::scrolled();
    const platform::Point now = window().scrollPosition();
    const platform::Point before = lastScroll;
    lastScroll = now;
    if (now.x != before.x && horizontal)
        horizontal(xToMs(now.x));
    if (now.y != before.y && vertical)
        vertical();
}
