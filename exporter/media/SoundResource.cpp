#include "exporter/media/SoundResource.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

SoundResource::~SoundResource() = default;

// Record layout:
//   name  string  the sound file name
void SoundResource::write(ObjOutputStream &out) const { out.writeString(name); }

void SoundResource::read(ObjInputStream &in) {
    in.readString(name);
    definition = nullptr;
}
