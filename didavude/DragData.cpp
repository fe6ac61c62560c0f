/*
 * Builds a drag's data object, which writes only the base record; reading resets the drag state.
 */
#include "didavude/DragData.h"

DragData::DragData(Icon *payload) : payload(payload) {}

DragData::DragData(ObjInputStream &in) : Pobject(in) {}

DragData::~DragData() = default;

void DragData::write(ObjOutputStream &out) const { Pobject::write(out); }

void DragData::read(ObjInputStream &in) {
    Pobject::read(in);
    accepted = false;
    targetWindow = nullptr;
    phase = kPhaseNone;
}
