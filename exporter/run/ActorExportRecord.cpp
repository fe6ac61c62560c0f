/*
 * Keeps one element's export bookkeeping: the element and its context, a lazily made set of
 * targeting scripts per event slot, the number of events with targets, the number of incoming
 * targets, the exporter and the run identity. addTarget fills the sets and the event count,
 * eventTargets reads them, and dump prints them. write and read persist only element and context.
 */
#include "exporter/run/ActorExportRecord.h"

#include "document/elements/DesignElement.h"
#include "exporter/run/EventTargetSet.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <string>

ActorExportRecord::ActorExportRecord(DesignElement *element, DesignElement *context)
    : element(element), context(context) {}

ActorExportRecord::ActorExportRecord(ObjInputStream &in) : Pobject(in) {}

ActorExportRecord::~ActorExportRecord() = default;

// Record layout (never stored by the export itself):
//   element  object reference (DesignElement)
//   context  object reference (DesignElement)
void ActorExportRecord::write(ObjOutputStream &out) const {
    out << element;
    out << context;
}

void ActorExportRecord::read(ObjInputStream &in) {
    in >> element;
    in >> context;
}

void ActorExportRecord::dump(std::ostream &out) const {
    out << std::string(25, '-') << '\n';
    out << "Actor Data for: " << (element ? element->getDescription() : "null actor") << '\n';
    if (!targetSets)
        return;
    // Slots without a set are skipped, so only events that were given targets are printed.
    for (int event = 0; event < kEventSlots; ++event) {
        const EventTargetSet *set = (*targetSets)[event].get();
        if (!set)
            continue;
        out << "Event Id: " << event << '\n';
        out << "Targets: " << '\n';
        set->dump(out);
    }
}

void ActorExportRecord::addTarget(int event, AbstractScript *script) {
    // The event byte comes from the file: one that names no slot has no timeline to record.
    if (event < 0 || event >= kEventSlots)
        return;
    if (!targetSets)
        targetSets = std::make_unique<std::array<std::unique_ptr<EventTargetSet>, kEventSlots>>();
    std::unique_ptr<EventTargetSet> &set = (*targetSets)[event];
    if (!set) {
        set = std::make_unique<EventTargetSet>();
        // The count rises only when a slot's set is first made, so further scripts under the same
        // event add nothing. Example: two scripts on event 3 give a count of 1.
        ++eventCountValue;
    }
    set->addScript(script);
}

EventTargetSet *ActorExportRecord::eventTargets(int event) const {
    if (!targetSets || event < 0 || event >= kEventSlots)
        return nullptr;
    return (*targetSets)[event].get();
}
