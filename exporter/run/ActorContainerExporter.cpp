/*
 * Builds and drives the child exporters of an actor container. buildChildExporters walks the
 * element's children, skips the production's foreground and background layers, and picks an
 * exporter for each child. A child gets a TargetWrapper around its exporter when scripts target
 * it, or when it has events but is not a container. Each exporter is registered in the map, and
 * the walk recurses into nested containers. The later phases go over childExporters in that same
 * order, so buildChildExporters must run before define: defineChildren only visits exporters
 * already built.
 */
#include "exporter/run/ActorContainerExporter.h"

#include "document/elements/ActorContainer.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "exporter/events/TargetWrapper.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SwfExportSession.h"

ActorContainerExporter::ActorContainerExporter(Actor *element) : ContainerExporter(element) {}

ActorContainerExporter::~ActorContainerExporter() {
    while (!childExporters.empty())
        childExporters.pop_back();
}

void ActorContainerExporter::beginEventCapture() {
    // The base readies this container's own button first; each child then readies its own,
    // recursively through nested containers.
    ContainerExporter::beginEventCapture();
    for (auto &child : childExporters)
        child->beginEventCapture();
}

void ActorContainerExporter::defineChildren() {
    int32_t depth = 1;
    for (auto &child : childExporters)
        child->define(depth++);
}

void ActorContainerExporter::captureChildren() {
    for (auto &child : childExporters)
        child->captureFrame();
    // endOfFrame places this container in its parent's sprite only after the children have
    // recorded their placements in this container's own sprite.
    endOfFrame();
}

void ActorContainerExporter::closeTimeline(bool withChildren) {
    // The base ignores its flag and only closes this sprite, so nested sprites are closed here
    // only on request.
    ContainerExporter::closeTimeline(false);
    if (withChildren)
        closeChildTimelines();
}

// This is one above the last child, so a button sits over all children. Example: three children at
// depths 1, 2 and 3 put the button at depth 4.
int32_t ActorContainerExporter::buttonDepth() const {
    return static_cast<int32_t>(childExporters.size()) + 1;
}

void ActorContainerExporter::buildChildExporters() {
    Production *production = session().getProduction();
    ObjectExporterMap &map = session().getExporterMap();
    for (Actor *child : children()) {
        if (production && (child == static_cast<Actor *>(production->getForegroundLayer()) ||
                           child == static_cast<Actor *>(production->getBackgroundLayer())))
            continue;
        // A child without a record is neither wrapped nor given a button.
        ActorExportRecord *record = map.find(child);
        const bool hasEvents = record && record->eventCount() > 0;
        // A container exporter can carry a button itself, but a plain element with events cannot,
        // so it gets a wrapper instead.
        const bool wrapped = record && (record->getTargetCount() > 0 ||
                                        (hasEvents && !dynamic_cast<ActorContainer *>(child)));
        std::unique_ptr<ElementExporter> exporter;
        ElementExporter *own = nullptr;
        if (wrapped) {
            auto wrapper = std::make_unique<TargetWrapper>(child);
            std::unique_ptr<ElementExporter> inner = createExporterFor(child);
            // When the child has no exporter, the wrapper made for it is discarded along with the
            // child.
            if (!inner)
                continue;
            own = inner.get();
            wrapper->setInner(std::move(inner));
            // The inner exporter is registered, not the wrapper, so the map leads to the element's
            // own exporter.
            own->registerInMap();
            exporter = std::move(wrapper);
        } else {
            exporter = createExporterFor(child);
            if (!exporter)
                continue;
            own = exporter.get();
        }
        // With events, the button goes on the wrapper when there is one, and otherwise on the
        // child's own container exporter.
        if (hasEvents)
            if (auto *container = dynamic_cast<ContainerExporter *>(exporter.get()))
                container->makeButton(child);
        exporter->setParent(this);
        childExporters.push_back(std::move(exporter));
        if (!wrapped)
            own->registerInMap();
        // The recursion goes through the inner exporter, so a wrapped container still builds its
        // children. It is depth-first, so a whole subtree is registered before the next sibling.
        if (auto *nested = dynamic_cast<ActorContainerExporter *>(own))
            nested->buildChildExporters();
    }
}

const std::vector<Actor *> &ActorContainerExporter::children() const {
    // The static empty vector keeps the returned reference valid when the element is not an
    // ActorContainer.
    static const std::vector<Actor *> none;
    auto *container = dynamic_cast<ActorContainer *>(element);
    return container ? container->getChildren() : none;
}

void ActorContainerExporter::closeChildTimelines() {
    for (auto &child : childExporters)
        if (auto *container = dynamic_cast<ContainerExporter *>(child.get()))
            container->closeTimeline(true);
}
