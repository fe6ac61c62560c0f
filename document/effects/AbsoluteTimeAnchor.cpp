#include "document/effects/AbsoluteTimeAnchor.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

// Record of an absolute time anchor:
//   time        int32 (ms)
void AbsoluteTimeAnchor::write(ObjOutputStream &out) const {
    TimeAnchor::write(out);
    out << time;
}

void AbsoluteTimeAnchor::read(ObjInputStream &in) {
    TimeAnchor::read(in);
    in >> time;
}
