#pragma once
// A roduz that lists design elements as a column of rows (DesignElementStateIcon), each as
// wide as the window. The rows are made anew from the model by rebuild; a subclass says which
// rows there are (addAllRows) and ignores selection changes while a rebuild is under way.
//
// Record (class 104, written only, as every roduz): the roduz record, then rebuildDepth
// (32-bit signed).

#include "didavude/HvRoduzCore.h"

class IDesignElement;

class DesignManagerRoduzCore : public HvRoduzCore {
public:
    static constexpr int16_t classId = 104;
    static constexpr int32_t rowHeight = 26;

    // Double-buffered and scrollable, not a free canvas, on the button-face colour.
    DesignManagerRoduzCore();

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;

    // The client width becomes the rows' width and the rows are made anew.
    void sizeChanged(int32_t sizeType, platform::Size size) override;
    // The rows' width by the height of the row stack: the scroll range.
    platform::Size getExtent() const override;
    // No centring: the logical origin stays at the window's top-left corner.
    void setViewOrigin(platform::Canvas &dc) override;

    // Removes every row and adds them again from the top.
    virtual void rebuild();
    // A row for the element at the next place, not selected.
    virtual void addElementRow(IDesignElement *element, int32_t indent);
    virtual void addAllRows() = 0;
    virtual void beginRebuild() { ++rebuildDepth; }
    virtual void endRebuild() { --rebuildDepth; }

    bool isRebuilding() const { return rebuildDepth != 0; }
    int32_t getRoduzWidth() const { return roduzWidth; }
    int32_t getRoduzHeight() const { return roduzHeight; }

protected:
    int32_t nextRowTop = 0;
    int32_t roduzWidth = 100;
    int32_t roduzHeight = 100;
    int32_t rebuildDepth = 0;
};
