#pragma once
// A sound of the movie: the file name it was made from and its DefineSound, which the movie's
// tag list owns once added (none when the file could not be used). The export makes sounds;
// no file of the system stores them.

#include "trov/Pobject.h"

#include <string>

class SwfDefineSound;

class SoundResource : public Pobject {
public:
    static constexpr int16_t classId = 12446;

    explicit SoundResource(const std::string &name) : name(name) {}
    explicit SoundResource(ObjInputStream &in) : Pobject(in) {}
    ~SoundResource() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // The name; the definition becomes none.
    void read(ObjInputStream &in) override;

    std::string getName() const { return name; }
    SwfDefineSound *getDefinition() const { return definition; }

protected:
    std::string name;
    SwfDefineSound *definition = nullptr; // not owned
};
