/*
 * Gives every sprite-producing exporter its shared steps. define makes a sprite and lets the
 * subclass define its children into it. It then defines any button, and only after that installs
 * the sprite into the movie and places it in the parent. captureFrame frames each capture between
 * beginFrame and a ShowFrame. Control tags such as placements, labels and actions go into
 * spriteTag, while definitions go straight into the movie. createExporterFor maps a child
 * element's type to its exporter; an unrecognised kind gets a warning and a RectangleExporter.
 */
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/EffectActorExporter.h"

#include "document/effects/EffectActor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/events/ButtonExporter.h"
#include "exporter/media/AudioExporter.h"
#include "exporter/media/ImageExporter.h"
#include "exporter/run/ActorContainerExporter.h"
#include "exporter/run/GroupExporter.h"
#include "exporter/run/LayerExporter.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/shapes/EllipseExporter.h"
#include "exporter/shapes/PolygonExporter.h"
#include "exporter/shapes/RectangleExporter.h"
#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"
#include "exporter/texts/MultiLineTextExporter.h"
#include "exporter/texts/TextExporter.h"
#include "platform/Assert.h"

ContainerExporter::ContainerExporter(Actor *element) : ElementExporter(element) {}

ContainerExporter::~ContainerExporter() = default;

void ContainerExporter::define(int32_t depth) {
    auto sprite = std::make_unique<SwfSprite>(session().defersShowFrames());
    // spriteTag is set before defineChildren because the children's placements arrive through
    // addControlTag, which asserts that a sprite exists.
    spriteTag = sprite.get();
    definitionTag = spriteTag;
    // The depth is set before the children are defined, so instanceNameText, which reads
    // depthValue, already answers this container's depth while they are being built.
    depthValue = depth;
    defineChildren();
    // The button is defined after the children, at buttonDepth; for an ActorContainerExporter that
    // is one past the last child.
    if (button)
        button->define(buttonDepth());
    // install moves the sprite into the movie and places it; spriteTag stays a non-owning pointer
    // to it.
    install(std::move(sprite), depth);
}

void ContainerExporter::beginEventCapture() {
    if (button)
        button->beginEventCapture();
}

void ContainerExporter::captureFrame() {
    beginFrame();
    captureChildren();
    showFrame();
}

std::unique_ptr<ElementExporter> ContainerExporter::createExporterFor(Actor *child) {
    // Each test is reached only when the earlier ones failed, so a kind that derives from another
    // kind must be tested before it. The first match wins.
    if (dynamic_cast<Layer *>(child))
        return std::make_unique<LayerExporter>(child);
    if (dynamic_cast<EffectActor *>(child))
        return std::make_unique<EffectActorExporter>(child);
    if (dynamic_cast<ActorGroup *>(child))
        return std::make_unique<GroupExporter>(child);
    if (dynamic_cast<ActorContainer *>(child))
        return std::make_unique<ActorContainerExporter>(child);
    if (dynamic_cast<RectangleActor *>(child))
        return std::make_unique<RectangleExporter>(child);
    if (dynamic_cast<EllipseActor *>(child))
        return std::make_unique<EllipseExporter>(child);
    if (dynamic_cast<PolygonActor *>(child))
        return std::make_unique<PolygonExporter>(child);
    if (dynamic_cast<TextActor *>(child))
        return std::make_unique<TextExporter>(child);
    if (dynamic_cast<MultiLineTextActor *>(child))
        return std::make_unique<MultiLineTextExporter>(child);
    if (dynamic_cast<ImageActor *>(child))
        return std::make_unique<ImageExporter>(child);
    // An image cycler (a media actor without its audio flag) has no exporter: it falls through
    // to the warning and the outline like any other kind.
    if (auto *media = dynamic_cast<MediaActor *>(child); media && media->isAudio())
        return std::make_unique<AudioExporter>(child);
    // After the warning, the child is exported through a RectangleExporter, which gives the
    // outline the message describes.
    session().getHost().addWarning(
        "The actor: '" + child->getDescription() +
        "' could not be exported to .swf.\nActors of this type are not supported by this version "
        "of the Flash exporter.\nThe actor will be represented by a red outline in the exported "
        ".swf movie.\nA newer release of the Flash exporter may support it: see the Kivo web "
        "site for updates.\n");
    return std::make_unique<RectangleExporter>(child);
}

void ContainerExporter::addDefinitionTag(std::unique_ptr<SwfDefinitionTag> tag) {
    session().getMovie().add(std::move(tag));
}

void ContainerExporter::addControlTag(std::unique_ptr<SwfControlTag> tag) {
    // This assertion fails when a control tag arrives before define has made the sprite.
    HV_ASSERT(spriteTag, "spriteTag != nullptr", "exporter\\ContainerExporter");
    spriteTag->add(std::move(tag));
}

void ContainerExporter::placeChild(ElementExporter &child, bool first) {
    // makePlaceObject answers null when nothing changed, and then no tag is added to the sprite.
    if (std::unique_ptr<SwfControlTag> tag = child.makePlaceObject(first))
        addControlTag(std::move(tag));
}

std::string ContainerExporter::instanceNameText() const {
    return std::string(1, kindLetter()) + std::to_string(depthValue);
}

std::string ContainerExporter::targetPath() const {
    // The path is built by recursion up the parent chain. Example: a parentless "s0" whose child
    // is "l2" yields "/s0/l2" for the child.
    return (parent ? parent->targetPath() : std::string()) + "/" + instanceNameText();
}

void ContainerExporter::finish() { finishHook(); }

void ContainerExporter::closeTimeline(bool) {
    // Before define there is no sprite, and closing does nothing.
    if (spriteTag)
        spriteTag->close();
}

// Each captured frame ends with one ShowFrame in this sprite; whether it is written at once
// depends on the deferral chosen when the sprite was made.
void ContainerExporter::showFrame() { addControlTag(std::make_unique<SwfShowFrame>()); }

void ContainerExporter::makeButton(Actor *buttonElement) {
    // A second call replaces the earlier button, which the unique_ptr then destroys.
    button = std::make_unique<ButtonExporter>(buttonElement);
    button->setParent(this);
}
