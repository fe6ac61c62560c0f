#pragma once
// After a design has been read, ends the objects that the read made but the production does
// not hold: records of the wrong class where a typed reference was read (which read as null),
// stored tracks (triggers rebuild their own), empty records and scripts of old formats that are
// read and dropped. The object streams own nothing they read, so without this they would live
// on, unowned, for the rest of the process.
//
// A stray that the design still depends on makes the file corrupt: a container outside the
// design listing one of its actors, or a scene of the design naming another production.

#include <vector>

class Actor;
class Production;
class ReadObjectTracker;

class ReadStrayCollector {
public:
    // Ends the strays of a read whose root is the production; scripts of the design that use a
    // stray actor let go of it first. False, ending nothing, when the design depends on a stray;
    // the caller then treats the file as corrupt.
    static bool collect(ReadObjectTracker &tracker, Production &root);
    // The same for a read whose roots are free actors (the copied actors of a paste): what the
    // actors do not hold is ended. False, ending nothing, when an actor depends on a stray.
    static bool collect(ReadObjectTracker &tracker, const std::vector<Actor *> &roots);
};
