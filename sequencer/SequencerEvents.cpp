/*
 * Holds the sequencer's six trigger events in list order and maps between their three keys: list
 * index, TriggerEvent and command id. at turns an index into its row, and indexOf and
 * indexOfCommand turn an event or a command into an index. drawIcon picks its picture by index, so
 * the index is the key the others share. Out-of-range input gives null or -1 rather than a read
 * past the table.
 */
#include "sequencer/SequencerEvents.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

namespace {

// Row i carries command 20000 + i, which indexOfCommand's subtraction relies on.
const SequencerEvent kEvents[SequencerEvents::kCount] = {
    {1, "Start of Scene", 1020, TriggerEvent::StartOfScene, 20000, "&Start of a scene",
     "Show actions that are triggered a specified time after the scene has started."},
    {2, "Mouse Clicked", 1021, TriggerEvent::MouseClicked, 20001, "Mouse &click",
     "Shows actions triggered when the user clicks (depresses and releases the mouse button) on "
     "the current actor."},
    {3, "Mouse Down", 1022, TriggerEvent::MouseDown, 20002, "Mouse &down",
     "Shows actions triggered when a mouse down event occurs on the current actor."},
    {4, "Mouse Up", 1023, TriggerEvent::MouseUp, 20003, "Mouse &up",
     "Shows actions triggered when a mouse up event occurs on the current actor."},
    {5, "Mouse Enter", 1024, TriggerEvent::MouseEnter, 20004, "Mouse &enter",
     "Shows actions triggered when the mouse enters the current actor."},
    {6, "Mouse Exit", 1025, TriggerEvent::MouseExit, 20005, "Mouse e&xit",
     "Shows actions triggered when the mouse exits the current actor."},
};

using platform::Brush;
using platform::Pen;
using platform::Point;
using platform::rgb;

// Draws with the canvas's current pen and brush. The base corners sit 5 pixels back from the tip
// and 5 to either side, so a rightward arrow with its tip at (23, 12) has corners (18, 7) and (18,
// 17).
void arrow(platform::Canvas &canvas, Point tip, int dx, int dy) {
    // A filled triangle pointing along (dx, dy), one of the four axis directions.
    Point points[3];
    points[0] = tip;
    if (dx != 0) {
        points[1] = {tip.x - 5 * dx, tip.y - 5};
        points[2] = {tip.x - 5 * dx, tip.y + 5};
    } else {
        points[1] = {tip.x - 5, tip.y - 5 * dy};
        points[2] = {tip.x + 5, tip.y - 5 * dy};
    }
    canvas.polygon(points, 3);
}

} // namespace

const SequencerEvent *SequencerEvents::at(int index) {
    return index >= 0 && index < kCount ? &kEvents[index] : nullptr;
}

int SequencerEvents::indexOf(TriggerEvent event) {
    for (int i = 0; i < kCount; ++i)
        if (kEvents[i].event == event)
            return i;
    return -1;
}

int SequencerEvents::indexOfCommand(int32_t command) {
    // 20003 gives 3, Mouse Up; any other id gives -1, which at() turns into null.
    return command >= kFirstCommand && command <= kLastCommand ? command - kFirstCommand : -1;
}

// A clock for the start of the scene; for the mouse events a mouse, with its left button dark
// for a click, and an arrow for down, up, entering and leaving.
void SequencerEvents::drawIcon(platform::Canvas &canvas, Point at, int index) {
    // The coordinates below are relative to the icon's corner; the previous origin is put back at
    // the end.
    const Point saved = canvas.offsetOrigin(at.x, at.y);
    canvas.selectPen(Pen::solid(rgb(0, 0, 0)));
    canvas.selectBrush(Brush::solid(rgb(255, 255, 255)));
    if (index == 0) {
        canvas.ellipse({2, 2, 22, 22});
        canvas.moveTo(12, 12);
        canvas.lineTo(12, 5);
        canvas.moveTo(12, 12);
        canvas.lineTo(17, 12);
    } else {
        // The mouse body, with a line at y 10 under the buttons and one at x 7 between them.
        canvas.roundRect({2, 4, 13, 21}, 6, 6);
        canvas.moveTo(2, 10);
        canvas.lineTo(13, 10);
        canvas.moveTo(7, 4);
        canvas.lineTo(7, 10);
        canvas.selectBrush(Brush::solid(rgb(0, 0, 160)));
        if (index == 1)
            canvas.fillRect({3, 5, 7, 10}, Brush::solid(rgb(0, 0, 160)));
        else if (index == 2)
            arrow(canvas, {18, 21}, 0, 1);
        else if (index == 3)
            arrow(canvas, {18, 3}, 0, -1);
        else if (index == 4)
            arrow(canvas, {14, 12}, -1, 0);
        else if (index == 5)
            arrow(canvas, {23, 12}, 1, 0);
        canvas.restoreBrush();
    }
    // Index 0 selected one brush and the others two, so the inner restoreBrush above undoes the
    // blue one and this one the white.
    canvas.restoreBrush();
    canvas.restorePen();
    canvas.setOrigin(saved);
}
