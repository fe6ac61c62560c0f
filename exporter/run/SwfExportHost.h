#pragma once
// What the exporters need of the process that runs an export: the warnings list, the notes, the
// movie action for a pending navigation request and the map of export records. The exporter's
// production manager implements it; tests give a small one of their own.
//
// A warning stops the movie from being delivered, so only a real loss is one: a missing file, a
// value the movie cannot hold. Anything else the user may like to know (a stand-in font, a sound
// that stays silent) is a note: it goes to standard error and the movie is delivered as it is.

#include <memory>
#include <string>

class DesignElement;
class ObjectExporterMap;
class SwfDoAction;

class SwfExportHost {
public:
    virtual ~SwfExportHost() = default;

    // Appends a copy of the text to the export's warnings.
    virtual void addWarning(const std::string &text) = 0;
    // Writes the text to standard error, prefixed "pextor: note: ".
    virtual void addNote(const std::string &text);
    // The DoAction for the pending navigation request whose target is the element, or null; a
    // request that is answered is cleared.
    virtual std::unique_ptr<SwfDoAction> makeNavigationAction(DesignElement *element) = 0;
    // Design element -> its export record; filled by the event walk, read by every exporter.
    virtual ObjectExporterMap &getExporterMap() = 0;
};
