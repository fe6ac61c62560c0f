#pragma once
// Small concrete scripts, an observer that records notices, and a class factory for the
// script tests.

#include "document/paths/IPathScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TargetedScript.h"
#include "model/IObserver.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

#include <cstdint>
#include <string>
#include <vector>

class ObjInputStream;
class Pobject;

// An instant action of any kind: performs once when its start time is reached.
class TestAction : public TargetedScript {
public:
    static constexpr int16_t classId = 9101;

    explicit TestAction(uint8_t kind, int32_t start = 0) : kind(kind) { startTime = start; }
    explicit TestAction(ObjInputStream &in) : TargetedScript(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getDescription() const override { return "Test action " + std::to_string(kind); }
    uint8_t getKind() const override { return kind; }
    bool advanceTo(int32_t t) override {
        if (!target)
            return false;
        if (t < startTime)
            return true;
        ++performed;
        return false;
    }

    uint8_t kind = 0;
    int performed = 0;
};

// A path step with a fixed waypoint.
class TestPathScript : public AttributeScript, public IPathScript {
public:
    TestPathScript(int16_t x, int16_t y, int16_t width, int16_t height)
        : AttributeScript(AttributeKind::Path), x(x), y(y), width(width), height(height) {}
    std::string getDescription() const override { return "Test path"; }
    void getWaypoint(int16_t &outX, int16_t &outY) const override {
        outX = x;
        outY = y;
    }
    void getWaypointSize(int16_t &outWidth, int16_t &outHeight) const override {
        outWidth = width;
        outHeight = height;
    }
    void setWaypointNumber(int16_t value) override { number = value; }

    int16_t x, y, width, height;
    int16_t number = 0;
};

// A subclass of the path step, to tell exact class matches from derived ones.
class TestWaypointStep : public TestPathScript {
public:
    using TestPathScript::TestPathScript;
};

// An attribute script of one kind spanning start..end towards a target value.
AttributeScript *makeAttribute(uint8_t kind, int32_t start, int32_t end, int16_t value,
                               Actor *target);

// Records every notice it receives; detaches itself on a going-away notice.
class RecordingObserver : public IObserver {
public:
    explicit RecordingObserver(Subject *subject) : subject(subject) { subject->attach(this); }
    ~RecordingObserver() override {
        if (subject)
            subject->detach(this);
    }
    void update(UpdateData *data) override {
        kinds.push_back(data->getKind());
        members.push_back(data->getSubject());
        if (data->getKind() == UpdateData::kGoingAway && data->getSubject() == subject) {
            subject->detach(this);
            subject = nullptr;
        }
    }
    Subject *getSubject() const override { return subject; }

    Subject *subject;
    std::vector<int8_t> kinds;
    std::vector<Subject *> members;
};

// Knows Actor, AttributeScript, ScriptGroup, ScriptTrigger and TestAction.
Pobject *scriptTestFactory(int16_t classId, ObjInputStream &in);
