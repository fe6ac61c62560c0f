#pragma once
// A drop-down list whose entries its owner paints: each entry, in the list and in the closed
// control, is painted through a Canvas of the entry's size. The list holds a fixed number of
// entries of one height; the user picks one, and the owner hears of each change.

#include "platform/Geometry.h"
#include "platform/gui/Control.h"

#include <functional>

namespace platform {

class Canvas;

class OwnerDrawnCombo : public Control {
public:
    // Paints entry `index` into `item` (the canvas's own pixels); `selected` is the highlighted
    // entry, `focused` the entry with the keyboard focus.
    using ItemPainter = std::function<void(Canvas &canvas, const Rect &item, int index,
                                           bool selected, bool focused)>;

    // `bounds` in the parent's client pixels (the height is the closed control's when the
    // toolkit needs more); `dropHeight` is the height of the open list.
    OwnerDrawnCombo(Control &parent, const Rect &bounds, int itemCount, int32_t itemHeight,
                    int32_t dropHeight, ItemPainter painter);

    // -1 selects nothing.
    void setSelection(int index);
    int selection() const;
    int itemCount() const;
    // Called after the user picked an entry (not after setSelection).
    void onSelectionChanged(std::function<void()> handler);
};

} // namespace platform
