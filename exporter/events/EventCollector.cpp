/*
 * Walks the design to fill the export map. Each visitElement sets the context and clears the
 * trigger before the base asks for the element's record. A visitTrigger then sets the trigger that
 * the following visitScript calls use, so a trigger covers the scripts walked after it until the
 * next element.
 */
#include "exporter/events/EventCollector.h"

#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ObjectExporterMap.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

EventCollector::EventCollector(ObjectExporterMap &map, Production *production)
    : map(&map), production(production) {}

EventCollector::EventCollector(ObjInputStream &in) : EventVisitorBase(in) {}

void EventCollector::write(ObjOutputStream &out) const {
    EventVisitorBase::write(out);
    out << context;
    out << trigger;
    // The third reference is always written as null and read back into a discarded local, so each
    // object keeps three references in the stream.
    out << static_cast<DesignElement *>(nullptr);
}

void EventCollector::read(ObjInputStream &in) {
    EventVisitorBase::read(in);
    in >> context;
    in >> trigger;
    DesignElement *unused = nullptr;
    in >> unused;
}

void EventCollector::visitElement(DesignElement *visited) {
    if (auto *scene = dynamic_cast<Scene *>(visited)) {
        context = scene;
    } else if (auto *layer = dynamic_cast<Layer *>(visited)) {
        // With a null production no layer counts as common, so only a layer in no container
        // becomes its own context.
        const bool common = production && (layer == production->getForegroundLayer() ||
                                           layer == production->getBackgroundLayer());
        ActorContainer *holder = layer->getContainer();
        if (common || !holder)
            context = layer;
        else if (auto *scene = dynamic_cast<Scene *>(holder))
            context = scene;
        // A layer inside a group plays with whatever holds the group: the context stays.
    }
    // Clearing the trigger here keeps the previous element's trigger off this element's scripts.
    trigger = nullptr;
    EventVisitorBase::visitElement(visited);
}

void EventCollector::visitTrigger(ScriptTrigger *visited) { trigger = visited; }

void EventCollector::visitScript(AbstractScript *script) {
    auto *targeted = dynamic_cast<TargetedScript *>(script);
    if (!targeted || !trigger || !element || trigger->getEvent() == TriggerEvent::StartOfScene)
        return;
    ActorExportRecord *record = map->find(element);
    if (!record)
        return;
    record->addTarget(static_cast<int>(trigger->getEvent()), targeted);
    if (Actor *target = targeted->getTarget()) {
        ActorExportRecord *targetRecord = map->find(target);
        // A target that has not been walked yet gets its record now, with the scripting element's
        // context; addRecordFor replaces that context when the target itself is walked.
        if (!targetRecord)
            targetRecord = map->insert(target, new ActorExportRecord(target, context));
        targetRecord->addTargetCount();
    }
}

void EventCollector::addRecordFor(DesignElement *visited) {
    if (ActorExportRecord *record = map->find(visited)) {
        // Made earlier as the target of another element's script: the context is where the
        // element itself lies.
        record->setContext(context);
        return;
    }
    map->insert(visited, new ActorExportRecord(visited, context));
}
