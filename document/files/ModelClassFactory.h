#pragma once
// The class factory of the document model: turns the class id of a new-object record into an
// empty object of that class, made by its streaming constructor. Design files, player files
// and the copied-actor stream are all read through it, in the studio and in the exporter. The
// ids are stored in every file, so the table is part of the file format.
//
// install() registers ModelClassFactory::create as the persistence library's factory hook
// (trov/ClassFactory.h); both programs do so at start-up.

#include <cstdint>
#include <vector>

class ObjInputStream;
class Pobject;

class ModelClassFactory {
public:
    // How the objects of a class are owned once read.
    enum class Keeping {
        // A Subject that an owner in the graph (a container, a trigger, a track, the production)
        // takes over and ends.
        Owned,
        // A part that exactly one owner claims and deletes (an effect, a time anchor or handle,
        // a menu item or decoration); one that nobody claimed is ended after the read.
        ClaimedPart,
        // A record that no reader keeps (records of superseded content, tracks that triggers
        // rebuild): whoever reads a file ends it after the read.
        NeverKept,
    };

    struct Entry {
        int16_t classId;
        const char *className;
        Pobject *(*make)(ObjInputStream &in);
        Keeping keeping;
    };

    // Every class id the factory makes, in ascending order.
    static const std::vector<Entry> &table();
    // The table entry of the id, or null for an id the factory does not make.
    static const Entry *find(int16_t classId);
    // A new empty object of the class, or null for an id outside the table. The caller owns it.
    static Pobject *create(int16_t classId, ObjInputStream &in);
    // Registers create as the factory hook of the persistence library.
    static void install();
};
