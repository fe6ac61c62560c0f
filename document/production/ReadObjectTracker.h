#pragma once
// Keeps a list of every object the class factory makes while an object graph is read, so that
// a read that fails part-way can end them all, each once: the streams do not own what they
// read, and a record that threw has not been handed to its owner yet.
//
// While a tracker lives it stands in front of the installed class factory (trackers nest) and
// watches every subject it saw made, so it knows which of them have gone away since. The kinds
// it makes that are not subjects (stored tracks, empty records) tell it through objectFreed.

#include "model/IObserver.h"
#include "trov/ClassFactory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Pobject;
class Subject;

class ReadObjectTracker : public IObserver {
public:
    ReadObjectTracker();
    // Stops watching and puts the previous class factory back. Ends nothing.
    ~ReadObjectTracker() override;
    ReadObjectTracker(const ReadObjectTracker &) = delete;
    ReadObjectTracker &operator=(const ReadObjectTracker &) = delete;

    // In the order they were made, ended ones included.
    const std::vector<Pobject *> &objects() const { return made; }

    // Ends every object made so far that is still there, each once, and forgets them all.
    // Shared layers are first left to the one container that holds them; then the objects are
    // ended in the order they were made, so an owner (made before what it owns) ends its
    // members, and entries ended that way are skipped.
    void disposeAll();

    // Deletes the effect parts (effects, time anchors and handles) made so far that no owner
    // claimed; each owns only what it claimed itself, so nothing is deleted twice.
    void deleteUnclaimedParts();
    // Whether the newest object made at this address has ended since (subjects report it, and
    // the other kinds through objectFreed); an object the tracker did not see made counts as
    // not gone.
    bool isGone(const Pobject *object) const;

    static constexpr size_t kNoEntry = static_cast<size_t>(-1);
    // The index in objects() of the newest object made at this address, or kNoEntry.
    size_t newestEntry(const Pobject *object) const { return latest.find(object); }
    // Whether the object of that entry has ended.
    bool entryGone(size_t entry) const { return goneAt[entry]; }

    // Whether a living owner holds the object: the container listing an actor, the production
    // listing a scene or keeping a common layer, the element listing a trigger, the scene whose
    // end action it is, the menu whose item links to it, or (for a script on a track) the track.
    bool isOwnedByLiving(const Pobject *object) const;

    // Called by the destructor of every kind the factory makes that is not a subject: each
    // living tracker that holds the object counts it as gone, so none ends it again.
    static void objectFreed(const Pobject *object);

    void update(UpdateData *data) override;
    Subject *getSubject() const override { return nullptr; }

private:
    static Pobject *make(int16_t classId, ObjInputStream &in);
    // Marks the newest entry at the address as gone; false when there is none or it is gone.
    bool markGone(const Pobject *object);

    std::vector<Pobject *> made;
    // Subjects among them as seen when made (null for other objects), parallel to made.
    std::vector<Subject *> subjects;
    // Whether each entry has ended, parallel to made. Kept per entry, not per address: the
    // allocator may hand an ended object's address to the next object made.
    std::vector<bool> goneAt;
    // Address -> index of the newest entry made there: one flat table with open addressing, so
    // that a read of many objects costs no block per object.
    class AddressIndex {
    public:
        void set(const void *address, size_t entry);
        size_t find(const void *address) const;
        void clear();

    private:
        struct Slot {
            const void *address = nullptr;
            size_t entry = 0;
        };
        size_t slotOf(const void *address) const;
        std::vector<Slot> slots; // a power of two long, at most half in use
        size_t used = 0;
    };
    AddressIndex latest;
    ReadObjectTracker *previousTracker;
    ModelObjectFactory previousFactory;
};
