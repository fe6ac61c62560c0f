/*
 * Lays the design elements out as a stack of full-width rows. sizeChanged stores the new width and
 * calls rebuild. rebuild empties the roduz, asks the subclass for rows through addAllRows, which
 * calls addElementRow, and records the stack height for the scroll range. beginRebuild and
 * endRebuild bracket all of this so isRebuilding is true meanwhile.
 */
#include "didavude/DesignManagerRoduzCore.h"

#include "didavude/DesignElementStateIcon.h"
#include "didavude/WindowServices.h"
#include "platform/Color.h"
#include "trov/ObjOutputStream.h"

DesignManagerRoduzCore::DesignManagerRoduzCore() {
    doubleBuffered = true;
    scrollable = true;
    freeCanvas = false;
    backgroundColor = platform::systemColor(platform::kColorBtnFace);
}

// Record: the roduz record; rebuildDepth (32-bit signed).
void DesignManagerRoduzCore::write(ObjOutputStream &out) const {
    HvRoduzCore::write(out);
    // rebuildDepth is written after the base roduz record.
    out << rebuildDepth;
}

void DesignManagerRoduzCore::sizeChanged(int32_t sizeType, platform::Size size) {
    // The width is stored before rebuild so the new rows take it. The base handling runs
    // afterwards.
    roduzWidth = size.cx;
    rebuild();
    HvRoduzCore::sizeChanged(sizeType, size);
}

platform::Size DesignManagerRoduzCore::getExtent() const {
    return platform::Size{roduzWidth, roduzHeight};
}

// Only resets viewOrigin. The canvas is not touched.
void DesignManagerRoduzCore::setViewOrigin(platform::Canvas &) { viewOrigin = platform::Point{}; }

void DesignManagerRoduzCore::rebuild() {
    beginRebuild();
    removeAllIcons();
    nextRowTop = 0;
    addAllRows();
    // The height is the sum of the rows: five rows give 130.
    roduzHeight = nextRowTop;
    if (windowServices)
        windowServices->updateScrollRange();
    endRebuild();
}

void DesignManagerRoduzCore::addElementRow(IDesignElement *element, int32_t indent) {
    addIcon(new DesignElementStateIcon(this, element, indent, nextRowTop, roduzWidth), false);
    // Each row goes directly below the previous one.
    nextRowTop += rowHeight;
}
