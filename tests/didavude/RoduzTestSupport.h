#pragma once
// Small pieces the roduz tests share: a subject that knows a position and records an undoable
// change when it moves, icons with chosen flags that follow it, a hosted core, and event
// helpers.

#include "RecordingWindowServices.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconGroupObserver.h"
#include "didavude/IconObserver.h"
#include "didavude/undo/Change.h"
#include "model/Subject.h"

#include <functional>
#include <string>
#include <vector>

// A model object with a position; moving it by an icon records one undoable change.
class TestSubject : public Subject {
public:
    static constexpr int16_t classId = 9101;
    int16_t getClassId() const override { return classId; }
    std::string getDescription() const override { return name; }

    void moveBy(int32_t dx, int32_t dy);

    std::string name = "subject";
    platform::Point position;
    int moves = 0;
};

// An undoable move of a TestSubject.
class TestMoveChange : public Change {
public:
    TestMoveChange(TestSubject *subject, int32_t dx, int32_t dy)
        : subject(subject), dx(dx), dy(dy) {}
    int16_t getClassId() const override { return 9102; }
    int undo() override;
    int redo() override;

private:
    TestSubject *subject;
    int32_t dx, dy;
};

// An icon with chosen flags; with a subject it turns its moves into subject moves, and it may
// run a hook when it is committed or clicked.
class TestIcon : public IconObserver {
public:
    TestIcon(HvRoduzCore *roduz, platform::Rect rect, uint32_t flags = Icon::kDefaultFlags,
             Subject *subject = nullptr, IconGroup *parent = nullptr);
    uint32_t getFlags() const override { return flags; }
    void moved(int32_t handle, int32_t dx, int32_t dy) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    int addMenuItems(PlatformMenu &menu) override;

    uint32_t flags;
    uint32_t fill = 0x00FF00;
    std::vector<int32_t> movedHandles;
    std::vector<int32_t> commands;
    std::function<void()> onMoved;
    std::function<int(int32_t)> onCommand;
};

class TestGroup : public IconGroupObserver {
public:
    TestGroup(HvRoduzCore *roduz, platform::Rect rect, uint32_t flags = Icon::kDefaultFlags,
              Subject *subject = nullptr, IconGroup *parent = nullptr);
    uint32_t getFlags() const override { return flags; }
    bool fitsChildren() const override { return fits; }
    uint32_t flags;
    bool fits = false;
};

// A core hosted by a recording window, with the process-wide mouse state reset.
struct HostedRoduz {
    HostedRoduz();
    // Hosts a core of a subclass; the host deletes it.
    explicit HostedRoduz(HvRoduzCore *core);
    ~HostedRoduz();
    HvRoduzCore *core;
    RecordingWindowServices window;
};

platform::MouseEvent mouseAt(int32_t x, int32_t y, uint32_t flags = 0);

// Press at a, move through each point, release at the last.
void dragMouse(HvRoduzCore &core, platform::Point from, const std::vector<platform::Point> &path,
               uint32_t flags = 0);
void clickMouse(HvRoduzCore &core, platform::Point at, uint32_t flags = 0);
