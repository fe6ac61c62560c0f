#pragma once
// The exporter of an actor container: one child exporter per exported child, in the container's
// child order, at depths 1 to n. Used as it is for containers of kinds that have no exporter of
// their own (menus, banners); scenes, groups, layers and effect actors derive from it.

#include "exporter/run/ContainerExporter.h"

#include <memory>
#include <vector>

class ActorContainerExporter : public ContainerExporter {
public:
    explicit ActorContainerExporter(Actor *element);
    // Ends the child exporters, last first.
    ~ActorContainerExporter() override;

    void beginEventCapture() override;
    // Child k (from 0) is defined at depth k + 1.
    void defineChildren() override;
    // Every child's frame, then this container's own placement change.
    void captureChildren() override;
    char kindLetter() const override { return 'a'; }
    void closeTimeline(bool withChildren) override;
    int32_t buttonDepth() const override;

    // The exporters of the children and, recursively, of theirs; registered in the map. The
    // production's common layers are skipped: they are exported once, on their own.
    virtual void buildChildExporters();
    // The element's children.
    virtual const std::vector<Actor *> &children() const;
    // closeTimeline, with children, of every child that is a container.
    virtual void closeChildTimelines();

    const std::vector<std::unique_ptr<ElementExporter>> &getChildExporters() const {
        return childExporters;
    }

protected:
    std::vector<std::unique_ptr<ElementExporter>> childExporters;
};
