/*
 * Gives a layer a fixed square at the origin with side kSize, refuses every script, always allows
 * hiding and keeps its bounds from following its children.
 */
#include "document/elements/Layer.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

Layer::Layer() : CompositeActor(0, 0, kSize, kSize) {}

Layer::Layer(ObjInputStream &in) : CompositeActor(in) {}

std::string Layer::getDescription() const { return getName(); }

bool Layer::acceptsScript(bool, int) { return false; }

bool Layer::canHide() { return true; }

bool Layer::boundsFollowChildren() { return false; }

Layer *readLayerRef(ObjInputStream &in) { return readObjectAs<Layer>(in); }

void writeLayerRef(ObjOutputStream &out, const Layer *layer) { out << layer; }
