/*
 * Keeps the export records in creation order and looks them up by element, and owns each record
 * once it is inserted. The vector gives identities and the output order; the map serves only for
 * lookup.
 */
#include "exporter/run/ObjectExporterMap.h"

#include "document/elements/Actor.h"
#include "exporter/run/ActorExportRecord.h"

ObjectExporterMap::ObjectExporterMap() = default;

ObjectExporterMap::~ObjectExporterMap() { clear(); }

void ObjectExporterMap::clear() {
    byElement.clear();
    // Records are deleted newest first. The map was emptied before, so no lookup can return a
    // deleted record.
    while (!ordered.empty()) {
        delete ordered.back();
        ordered.pop_back();
    }
}

ActorExportRecord *ObjectExporterMap::find(const DesignElement *element) const {
    auto found = byElement.find(element);
    return found == byElement.end() ? nullptr : found->second;
}

ActorExportRecord *ObjectExporterMap::insert(DesignElement *element, ActorExportRecord *record) {
    if (ActorExportRecord *first = find(element)) {
        // Passing the record that is already stored is a no-op, not a double delete.
        if (record != first)
            delete record;
        return first;
    }
    // A null record for an element that has none stores nothing and answers null.
    if (!record)
        return nullptr;
    ordered.push_back(record);
    // Identities start at 1: the first record gets 1 and the third gets 3.
    record->setIdentity(static_cast<uint32_t>(ordered.size()));
    byElement.emplace(element, record);
    return record;
}

ActorExportRecord *ObjectExporterMap::recordFor(DesignElement *element) {
    if (ActorExportRecord *record = find(element))
        return record;
    return insert(element, new ActorExportRecord(element, nullptr));
}

void ObjectExporterMap::dump(std::ostream &out) const {
    for (const ActorExportRecord *record : ordered) {
        int16_t x = 0;
        int16_t y = 0;
        if (const Actor *actor = dynamic_cast<const Actor *>(record->getElement()))
            actor->getPosition(x, y);
        out << "X: " << x << " Y: " << y << ". ";
        record->dump(out);
        out << '\n';
    }
}
