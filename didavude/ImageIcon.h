#pragma once
// A clickable area with an optional one-pixel 3-D frame. It is hit and clicked but never
// selected, moved or resized; it has no record of its own (it streams as an icon).

#include "didavude/Icon.h"

class ImageIcon : public Icon {
public:
    // Frame styles: 0 none, 1 sunken, 2 raised, any other value black.
    static constexpr uint8_t kNoFrame = 0;
    static constexpr uint8_t kSunken = 1;
    static constexpr uint8_t kRaised = 2;

    ImageIcon(HvRoduzCore *roduz, const platform::Rect &rect, IconGroup *parent,
              uint8_t frameStyle);

    const char *className() const override { return "ImageIcon"; }
    uint32_t getFlags() const override { return iconClickable; }
    void drawSelection(platform::Canvas &) override {}
    int click(platform::Point point, uint32_t keyFlags) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;

    // What a click does; nothing here.
    virtual void clicked() {}

    uint8_t getFrameStyle() const { return frameStyle; }

protected:
    uint8_t frameStyle = kNoFrame;
};
