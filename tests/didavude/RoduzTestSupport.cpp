/*
 * Implements the shared test doubles and helpers. A TestSubject move records a TestMoveChange in
 * the ChangeManager, and the change's undo and redo reverse and replay it. TestIcon passes moves
 * to its TestSubject, paints a solid fill, records commands and offers one menu entry. HostedRoduz
 * connects a core to a RecordingWindowServices and resets global state. mouseAt, dragMouse and
 * clickMouse build the synthetic mouse events.
 */
#include "RoduzTestSupport.h"

#include "didavude/SelectionBehaviour.h"
#include "didavude/undo/ChangeManager.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"

using platform::Point;
using platform::Rect;

void TestSubject::moveBy(int32_t dx, int32_t dy) {
    position.x += dx;
    position.y += dy;
    ++moves;
    // The change is recorded after the position changes, so undo subtracts exactly the dx and dy
    // just added.
    ChangeManager::instance()->add(new TestMoveChange(this, dx, dy));
    changed();
}

int TestMoveChange::undo() {
    subject->position.x -= dx;
    subject->position.y -= dy;
    return 0;
}

int TestMoveChange::redo() {
    subject->position.x += dx;
    subject->position.y += dy;
    return 0;
}

TestIcon::TestIcon(HvRoduzCore *roduz, Rect rect, uint32_t flags, Subject *subject,
                   IconGroup *parent)
    : IconObserver(roduz, subject, rect, parent), flags(flags) {}

void TestIcon::moved(int32_t handle, int32_t dx, int32_t dy) {
    movedHandles.push_back(handle);
    // An icon without a TestSubject records only the handle, so its moves add no undo step.
    if (auto *s = dynamic_cast<TestSubject *>(getSubject()))
        s->moveBy(dx, dy);
    if (onMoved)
        onMoved();
}

void TestIcon::paint(platform::Canvas &dc, const Rect &, bool) {
    dc.fillRect(getRect(), platform::Brush::solid(fill));
}

int TestIcon::doCommand(HvRoduzCore *, int32_t commandId) {
    commands.push_back(commandId);
    // Without an onCommand handler, every command answers kCommandChanged.
    return onCommand ? onCommand(commandId) : Icon::kCommandChanged;
}

int TestIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Edit", 23001);
    return 1;
}

TestGroup::TestGroup(HvRoduzCore *roduz, Rect rect, uint32_t flags, Subject *subject,
                     IconGroup *parent)
    : IconGroupObserver(roduz, subject, rect, parent), flags(flags) {}

HostedRoduz::HostedRoduz() : HostedRoduz(new HvRoduzCore) {}

// Each construction clears the statics that a previous test may have left set: move size, pending
// deselection, the armed selection behaviour, modifier flags and the change history.
HostedRoduz::HostedRoduz(HvRoduzCore *hosted) : core(hosted) {
    core->setWindowServices(&window);
    moveSizeId = 0;
    pendingDeselectIcon = nullptr;
    SelectionBehaviour::arm(nullptr);
    SelectionBehaviour::armed = false;
    HvRoduzCore::setModifierFlags(0);
    ChangeManager::dropHistory();
}

HostedRoduz::~HostedRoduz() {
    delete core;
    // The history is dropped after the core, so no recorded change outlives the test's subjects.
    ChangeManager::dropHistory();
}

platform::MouseEvent mouseAt(int32_t x, int32_t y, uint32_t flags) {
    return platform::MouseEvent{Point{x, y}, flags};
}

void dragMouse(HvRoduzCore &core, Point from, const std::vector<Point> &path, uint32_t flags) {
    // The press and the moves carry kMouseLeft, but the release does not, since the button is up
    // by then.
    core.leftButtonDown(mouseAt(from.x, from.y, flags | platform::kMouseLeft));
    for (Point p : path)
        core.mouseMove(mouseAt(p.x, p.y, flags | platform::kMouseLeft));
    // With an empty path, the release lands on the press point, which is what makes clickMouse a
    // plain click.
    Point end = path.empty() ? from : path.back();
    core.leftButtonUp(mouseAt(end.x, end.y, flags));
}

void clickMouse(HvRoduzCore &core, Point at, uint32_t flags) { dragMouse(core, at, {}, flags); }
