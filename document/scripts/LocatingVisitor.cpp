#include "document/scripts/LocatingVisitor.h"

#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

void LocatingVisitor::visitElement(DesignElement *element) {
    if (auto *asScene = dynamic_cast<Scene *>(element)) {
        scene = asScene;
        layer = nullptr;
        actor = nullptr;
        foundScript = nullptr;
    } else if (auto *asLayer = dynamic_cast<Layer *>(element)) {
        layer = asLayer;
        actor = nullptr;
        foundScript = nullptr;
    } else if (auto *asActor = dynamic_cast<Actor *>(element)) {
        actor = asActor;
        foundScript = nullptr;
    }
}

void LocatingVisitor::leaveScenes() {
    // The production's last pass walks the common layers outside every scene: a script found
    // there must not be reported in the scene walked last.
    scene = nullptr;
    layer = nullptr;
    actor = nullptr;
}

std::string LocatingVisitor::locationText() const {
    std::string text;
    if (scene)
        text += "In " + scene->getDescription() + "\n";
    if (layer)
        text += "In layer: " + layer->getName() + "\n";
    if (actor)
        text += "In actor: " + actor->getDescription() + "\n";
    return text;
}

// LocatingVisitor record (no stream of this system holds one):
//   done          bool (Visitor part)
//   scene         Scene reference
//   layer         Layer reference
//   actor         Actor reference
//   found script  AbstractScript reference
void LocatingVisitor::write(ObjOutputStream &out) const {
    ModelVisitor::write(out);
    out << scene;
    out << layer;
    out << actor;
    out << foundScript;
}

void LocatingVisitor::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    in >> scene;
    in >> layer;
    in >> actor;
    in >> foundScript;
}
