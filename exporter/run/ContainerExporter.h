#pragma once
// The exporter of an element that becomes a sprite (DefineSprite) with a timeline of its own:
// scenes, layers, groups, effect actors and every other actor container. It chooses the exporter
// of each child (createExporterFor), defines and places its children inside its sprite and, at
// each captured frame, lets them record their state before it ends its own frame.
//
// Names in the movie: the instance name is a kind letter and the depth ("g1"); a target path
// joins the instance names from the scene down with "/" ("/s0/l1/g1").

#include "exporter/run/ElementExporter.h"

#include <memory>
#include <string>

class SwfControlTag;
class SwfSprite;

class ContainerExporter : public ElementExporter {
public:
    explicit ContainerExporter(Actor *element);
    ~ContainerExporter() override;

    // A new sprite (deferred when the session defers ShowFrames), the children defined into it,
    // the button (when there is one) at buttonDepth, then the sprite installed at the depth.
    void define(int32_t depth) override;
    void beginEventCapture() override;
    std::optional<std::string> instanceName() const override { return instanceNameText(); }
    // beginFrame, captureChildren, showFrame.
    void captureFrame() override;

    // The exporter of a child element; an element of a kind that cannot be exported is recorded
    // as a warning and drawn as a red outline.
    virtual std::unique_ptr<ElementExporter> createExporterFor(Actor *element);
    virtual void defineChildren() = 0;
    // A definition goes into the movie's own tag list.
    virtual void addDefinitionTag(std::unique_ptr<SwfDefinitionTag> tag);
    // A control tag goes into this container's sprite.
    virtual void addControlTag(std::unique_ptr<SwfControlTag> tag);
    virtual void placeChild(ElementExporter &child, bool first);
    virtual void captureChildren() = 0;
    // The kind letter and the depth in decimal ("%c%d").
    virtual std::string instanceNameText() const;
    // The parent's target path (empty without parent), "/" and the instance name text.
    virtual std::string targetPath() const;
    virtual char kindLetter() const = 0;
    virtual void finish();
    virtual void finishHook() {}
    // Closes the sprite: it comes to rest on its last frame with a change.
    virtual void closeTimeline(bool withChildren);
    virtual void beginFrame() {}
    virtual void showFrame();
    // The invisible button of an element with mouse events, with this exporter as its parent.
    virtual void makeButton(Actor *element);
    virtual int32_t buttonDepth() const = 0;
    // Whether this sprite wraps one element so that its event timelines can be recorded in it.
    virtual bool wrapsTarget() const { return false; }

    SwfSprite *sprite() const { return spriteTag; }
    ElementExporter *getButton() const { return button.get(); }

protected:
    SwfSprite *spriteTag = nullptr; // owned by the movie once installed
    std::unique_ptr<ElementExporter> button;
};
