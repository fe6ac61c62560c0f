#pragma once
// One row of a design-manager roduz: an indent, an optional picture, the element's name and
// the element's two buttons (eye and padlock). A row is selected but never moved, resized or
// dragged; it follows its element and keeps its selection when the element is locked.
//
// It streams as the group observer it is (class 30144).

#include "didavude/IconGroupObserver.h"

class DesignElementToggleButton;
class IDesignElement;

class DesignElementStateIcon : public IconGroupObserver {
public:
    static constexpr int32_t kRowHeight = 26;
    // The text moves this far right per indent level.
    static constexpr int32_t kIndentStep = 15;
    // Colours of the row's frame and of a selected row's name.
    static constexpr uint32_t kFrameColor = 0xD0D0D0;
    static constexpr uint32_t kSelectedFill = 0x6A240A; // rgb(10, 36, 106)

    // A row at the top of width `width`, its buttons at its right end.
    DesignElementStateIcon(HvRoduzCore *roduz, IDesignElement *element, int32_t indent, int32_t top,
                           int32_t width);

    const char *className() const override { return "DesignElementStateIcon"; }
    uint32_t getFlags() const override { return 0x2C28; }
    Icon *hitTest(platform::Point point) override;
    int click(platform::Point point, uint32_t keyFlags) override;
    void drawSelection(platform::Canvas &) override {}
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void update(UpdateData *data) override;
    bool keepsSelectionWhenLocked() const override { return true; }

    virtual int32_t getIndent() const { return indent; }
    virtual void setIconId(int32_t id) { iconId = id; }
    // Rebuilds every row of the roduz, this one included: nothing may touch the row afterwards.
    virtual void rebuildRoduz();

    int32_t getIconId() const { return iconId; }
    IDesignElement *getElement() const { return element; }
    DesignElementToggleButton *getVisibilityButton() const { return visibilityButton; }
    DesignElementToggleButton *getLockButton() const { return lockButton; }
    // Where the name is written, in roduz coordinates (the selected row's fill).
    platform::Rect textRect() const;

protected:
    int32_t iconId = -1;
    int32_t indent = 0;
    IDesignElement *element = nullptr;
    DesignElementToggleButton *visibilityButton = nullptr;
    DesignElementToggleButton *lockButton = nullptr;
};
