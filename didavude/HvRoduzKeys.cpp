// HvRoduzCore: keys (Tab walks the selection, arrows move it).
#include "didavude/HvRoduzCore.h"

#include "didavude/Icon.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/undo/ChangeManager.h"

#include <vector>

using platform::Size;
using roduzhelpers::inSelection;
using roduzhelpers::PlainMoveScope;

// ----- keys -----

void HvRoduzCore::keyPressed(const platform::KeyEvent &event) {
    setModifierFlags(event.flags);
    int32_t dx = 0, dy = 0;
    Size step = gridSize.cx != 0 ? gridSize : Size{1, 1};
    switch (event.keyCode) {
    case platform::kKeyTab: {
        setShowSelection(false);
        currentIcon = getFirstSelected();
        selection.deselectAll();
        int index = currentIcon ? icons->indexOf(currentIcon) : -1;
        if (index >= 0) {
            size_t next = size_t(index) + 1 < icons->size() ? size_t(index) + 1 : 0;
            selection.setSelection((*icons)[next], true);
        }
        setShowSelection(true);
        return;
    }
    case platform::kKeyLeft:
        dx = -step.cx;
        break;
    case platform::kKeyUp:
        dy = -step.cy;
        break;
    case platform::kKeyRight:
        dx = step.cx;
        break;
    case platform::kKeyDown:
        dy = step.cy;
        break;
    default:
        return;
    }
    // Only icons free to move along the key's axis take part, as in a drag. A press that moves
    // nothing opens no change group: opening one empties the redo stack.
    std::vector<Icon *> moving;
    for (Icon *icon : selection) {
        int32_t mx = dx, my = dy;
        icon->constrainMove(mx, my);
        if (mx != 0 || my != 0)
            moving.push_back(icon);
    }
    if (moving.empty())
        return;
    setShowSelection(false);
    {
        // A key moves; it never resizes by the handle of the last mouse operation.
        PlainMoveScope plainMove;
        // Everything one key press moves is one undo step.
        ChangeManager::GroupScope group;
        for (size_t i = moving.size(); i-- > 0;) {
            if (inSelection(selection, moving[i]))
                moving[i]->moveBy(dx, dy, true, true);
        }
    }
    setShowSelection(true);
}
