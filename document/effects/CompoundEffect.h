#pragma once
// An effect that animates a text actor letter by letter: it cuts the target into one text actor
// per character and drives primitive effects of its own (its parts) once per letter. The parts'
// settings are changed at every application and stored with them.

#include "document/effects/Effect.h"
#include "trov/ObjInputStream.h"

#include <vector>

class PrimitiveEffect;

class CompoundEffect : public Effect {
public:
    static constexpr int16_t classId = 3319;

    CompoundEffect() = default;
    explicit CompoundEffect(ObjInputStream &in) : Effect(in) {}

    int16_t getClassId() const override { return classId; }

protected:
    // The owner script's generated actors refilled with the target's letters; null when there
    // is no owner script or no letter (a target that is not a text actor, or an empty text).
    std::vector<Actor *> *splitIntoLetters(Actor *target);
    // Reads a part record: it must be a T that no other owner holds; it becomes this
    // compound's part. Anything else makes the record corrupt.
    template <class T> T *readPart(ObjInputStream &in, const char *what);
    // Replaces a part with one read from the stream.
    template <class T> void replacePart(T *&part, ObjInputStream &in, const char *what) {
        T *read = readPart<T>(in, what);
        delete part;
        part = read;
    }

private:
    PrimitiveEffect *adoptPart(Pobject *object, const char *what);
};

template <class T> T *CompoundEffect::readPart(ObjInputStream &in, const char *what) {
    Pobject *object = readObjectAs<Pobject>(in);
    T *part = dynamic_cast<T *>(object);
    adoptPart(part, what);
    return part;
}
