#pragma once
// The script view: a roduz window with both scroll bars over a ScriptViewRoduzCore, which it
// owns. Scrolling it sideways moves the time scale's origin with it; scrolling it up or down
// repaints the action list, which follows its vertical position.

#include "didavude/window/HvOwlRoduz.h"

#include <cstdint>
#include <functional>

class ScriptViewRoduzCore;

class ScriptView : public HvOwlRoduz {
public:
    ScriptView(platform::Control &parent, int32_t x, int32_t y, int32_t width, int32_t height);

    ScriptViewRoduzCore *scriptCore() const;
    // Told the time (ms) at the new left edge after a sideways scroll.
    void onHorizontalScroll(std::function<void(int32_t)> handler) {
        horizontal = std::move(handler);
    }
    // Told after a vertical scroll.
    void onVerticalScroll(std::function<void()> handler) { vertical = std::move(handler); }

    void scrolled() override;

private:
    std::function<void(int32_t)> horizontal;
    std::function<void()> vertical;
    platform::Point lastScroll;
};
