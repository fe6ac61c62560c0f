#include "document/files/PreFormat60Converter.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/Layer.h"
#include "document/paths/PathScript.h"
#include "document/production/Scene.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

void PreFormat60Converter::visitElement(DesignElement *element) {
    // A scene's own triggers are walked before its layers: they must not inherit the skipping
    // of the last layer of the scene before.
    if (dynamic_cast<Scene *>(element))
        skipping = false;
    else if (auto *layer = dynamic_cast<Layer *>(element)) {
        // A layer inside a group or other actor is converted like any actor.
        ActorContainer *container = layer->getContainer();
        if (!container || dynamic_cast<Scene *>(container)) {
            skipping =
                std::find(visitedLayers.begin(), visitedLayers.end(), layer) != visitedLayers.end();
            if (!skipping)
                visitedLayers.push_back(layer);
        }
    }
    if (secondPass || skipping)
        return;
    auto *actor = dynamic_cast<Actor *>(element);
    if (!actor || !actor->getContainer())
        return;
    // Containers are met before their children, so the container's position is already
    // relative and its absolute position is the true stage position.
    int16_t containerX = 0;
    int16_t containerY = 0;
    actor->getContainer()->getAbsolutePosition(containerX, containerY);
    int16_t storedX = 0;
    int16_t storedY = 0;
    actor->getPosition(storedX, storedY);
    actor->setPosition(storedX - containerX, storedY - containerY, Actor::kSetQuietly);
}

void PreFormat60Converter::visitScript(AbstractScript *script) {
    if (!secondPass || skipping)
        return;
    auto *path = dynamic_cast<PathScript *>(script);
    if (!path)
        return;
    Actor *target = path->getTarget();
    if (!target || !target->getContainer())
        return;
    int16_t containerX = 0;
    int16_t containerY = 0;
    target->getContainer()->getAbsolutePosition(containerX, containerY);
    int16_t storedX = 0;
    int16_t storedY = 0;
    path->getWaypoint(storedX, storedY);
    path->setWaypoint(storedX - containerX, storedY - containerY, PathScript::kSetQuietly);
}

void PreFormat60Converter::endFirstPass() {
    secondPass = true;
    skipping = false;
    visitedLayers.clear();
}

// PreFormat60Converter record (no stream of this system holds one):
//   done          bool (Visitor part)
//   secondPass    bool
//   skipping      bool
void PreFormat60Converter::write(ObjOutputStream &out) const {
    ModelVisitor::write(out);
    out << secondPass;
    out << skipping;
}

void PreFormat60Converter::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    in >> secondPass;
    in >> skipping;
    visitedLayers.clear();
}
