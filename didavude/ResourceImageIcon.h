#pragma once
// An ImageIcon that shows one of the program's pictures (ProgramIcons) inside its frame, one
// pixel in from the corner when framed; -1 shows none.

#include "didavude/ImageIcon.h"

class ResourceImageIcon : public ImageIcon {
public:
    ResourceImageIcon(HvRoduzCore *roduz, const platform::Rect &rect, int32_t iconId,
                      IconGroup *parent, uint8_t frameStyle);

    const char *className() const override { return "ResourceImageIcon"; }
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;

    // Takes another picture; the caller repaints.
    virtual void setIconId(int32_t id) { iconId = id; }
    int32_t getIconId() const { return iconId; }

protected:
    int32_t iconId = -1;
};
