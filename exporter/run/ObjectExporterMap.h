#pragma once
// Design element -> its export record, owning the records. The order of the records is the
// order they were made in (by the event walk, then by exporters registering elements it did not
// reach), which is also the order of their identities: never the order of addresses, so the
// movie comes out the same on every run.

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

class ActorExportRecord;
class DesignElement;

class ObjectExporterMap {
public:
    ObjectExporterMap();
    virtual ~ObjectExporterMap();
    ObjectExporterMap(const ObjectExporterMap &) = delete;
    ObjectExporterMap &operator=(const ObjectExporterMap &) = delete;

    virtual ActorExportRecord *find(const DesignElement *element) const;
    // Takes the record and gives it the next identity, unless the element has a record already:
    // then the first record stays and this one is deleted. Answers the element's record.
    virtual ActorExportRecord *insert(DesignElement *element, ActorExportRecord *record);
    // For each record "X: " x " Y: " y ". " with the element's design position, the record's
    // listing and a line end.
    virtual void dump(std::ostream &out) const;

    // The element's record, made (without context) when it has none.
    ActorExportRecord *recordFor(DesignElement *element);
    // In identity order.
    const std::vector<ActorExportRecord *> &records() const { return ordered; }
    size_t size() const { return ordered.size(); }
    void clear();

private:
    std::vector<ActorExportRecord *> ordered; // owned
    // Lookup only; never iterated, so addresses cannot reach the output.
    std::map<const DesignElement *, ActorExportRecord *> byElement;
};
