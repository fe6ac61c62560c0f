#pragma once
// What the export knows of one design element: its per-run identity, how many of its events
// have targets and how often other elements' scripts target it, the targets of each event, its
// exporter and the element whose time is advanced while its event timelines are recorded.

#include "trov/Pobject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>

class AbstractScript;
class DesignElement;
class ElementExporter;
class EventTargetSet;

class ActorExportRecord : public Pobject {
public:
    static constexpr int16_t classId = 12434;
    // Event slots 0 to 7; an event outside them has no set.
    static constexpr int kEventSlots = 8;

    ActorExportRecord(DesignElement *element, DesignElement *context);
    explicit ActorExportRecord(ObjInputStream &in);
    ~ActorExportRecord() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // 25 "-", "Actor Data for: " and the element's description, then each event's targets.
    virtual void dump(std::ostream &out) const;
    // Files the script under the event (a new set counts one more event with targets). An event
    // outside 0 to 7 is ignored.
    virtual void addTarget(int event, AbstractScript *script);
    // The event's set, or null.
    virtual EventTargetSet *eventTargets(int event) const;
    virtual int32_t eventCount() const { return eventCountValue; }

    int32_t getTargetCount() const { return targetCount; }
    void addTargetCount() { ++targetCount; }
    ElementExporter *getExporter() const { return exporter; }
    void setExporter(ElementExporter *value) { exporter = value; }
    DesignElement *getElement() const { return element; }
    DesignElement *getContext() const { return context; }
    void setContext(DesignElement *value) { context = value; }
    // The element's number for this export run (from 1, in the order records are made); the
    // names the movie carries for the element are made from it.
    uint32_t getIdentity() const { return identity; }
    void setIdentity(uint32_t value) { identity = value; }

private:
    int32_t eventCountValue = 0;
    int32_t targetCount = 0;
    // Made on first use.
    std::unique_ptr<std::array<std::unique_ptr<EventTargetSet>, kEventSlots>> targetSets;
    ElementExporter *exporter = nullptr; // not owned
    DesignElement *element = nullptr;
    DesignElement *context = nullptr;
    uint32_t identity = 0;
};
