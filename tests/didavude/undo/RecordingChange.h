#pragma once
// A change for tests: logs its undo and redo calls, answers with a chosen result and counts
// how many of its kind are alive.

#include "didavude/undo/Change.h"

#include <functional>
#include <string>
#include <vector>

class RecordingChange : public Change {
public:
    static constexpr int16_t classId = 9001;
    static inline int alive = 0;

    RecordingChange(std::vector<std::string> *log, std::string name, int result = 0)
        : log(log), name(std::move(name)), result(result) {
        ++alive;
    }
    explicit RecordingChange(ObjInputStream &in) : Change(in) { ++alive; }
    ~RecordingChange() override { --alive; }

    int16_t getClassId() const override { return classId; }
    int undo() override {
        if (log)
            log->push_back("undo " + name);
        if (onStep)
            onStep();
        return result;
    }
    int redo() override {
        if (log)
            log->push_back("redo " + name);
        if (onStep)
            onStep();
        return result;
    }
    std::string getDescription() const override { return name; }

    std::vector<std::string> *log = nullptr;
    std::string name;
    int result = 0;
    std::function<void()> onStep;
};
