#pragma once
// The exporter of one design element: its SWF definition (white, centred on the origin, in
// twips), its depth in the parent's sprite, and its placement (PlaceObject2 with a matrix and a
// colour transform), which carries the element's position, size, rotation, colour and opacity.
// After the first placement, a captured frame adds a placement only when one of those changed.
//
// Definitions always go into the movie's own tag list (a sprite holds control tags only); the
// placements go into the parent's sprite.

#include "exporter/run/ExportObject.h"
#include "exporter/swf/SwfColorTransform.h"
#include "exporter/swf/SwfMatrix.h"
#include "exporter/swf/SwfRgba.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ActorExportRecord;
class Actor;
class ContainerExporter;
class DesignElement;
class SwfControlTag;
class SwfDefinitionTag;
class SwfExportSession;
class SwfPlaceObject2;

// A size or position in pixels, as the model's play-time values are.
struct ExportSize {
    float width = 0;
    float height = 0;
};
struct ExportPoint {
    float x = 0;
    float y = 0;
};
// An offset in twips.
struct TwipsOffset {
    int32_t x = 0;
    int32_t y = 0;
};

class ElementExporter : public ExportObject {
public:
    // What makeMatrix answers: either part may be absent (nothing changed).
    struct Placement {
        std::optional<SwfMatrix> matrix;
        std::optional<SwfColorTransform> colorTransform;
    };

    explicit ElementExporter(Actor *element);
    ~ElementExporter() override;

    // Builds the definition and installs it at the depth.
    virtual void define(int32_t depth) = 0;
    // Before an event timeline is recorded.
    virtual void beginEventCapture() {}
    // "a" and the element's per-run identity as 8 upper-case hexadecimal digits.
    virtual std::string variableNameFor(DesignElement *element) const;
    virtual int32_t depth() const { return depthValue; }
    // attach, then place with first = true.
    virtual void install(std::unique_ptr<SwfDefinitionTag> definition, int32_t depth);
    // Takes the definition into the movie's tag list (when there is one) and keeps both.
    virtual void attach(std::unique_ptr<SwfDefinitionTag> definition, int32_t depth);
    // With a parent, the parent places this one; without, nothing.
    virtual void place(bool first);
    // The PlaceObject2 of a first placement, or of a change; null when nothing changed. Elements
    // that show nothing may answer another control tag (a sound's StartSound).
    virtual std::unique_ptr<SwfControlTag> makePlaceObject(bool first);
    // Pixels, relative to the element's container.
    virtual ExportPoint position() const;
    virtual ExportSize designSize() const;
    virtual ExportSize currentSize() const;
    virtual Placement makeMatrix(bool first);
    // Twips: where the element's top left corner lies from the definition's origin. Definitions
    // are centred, so (-width / 2, -height / 2), divisions truncated toward zero.
    virtual TwipsOffset centreOffset(int32_t width, int32_t height) const;
    // Multiply terms only: channel x 256 / 255 (integer division), so 255 is 1.0.
    virtual SwfColorTransform makeColorTransform(const SwfRgba &colour, bool remember);
    virtual bool sameColor(const SwfRgba &a, const SwfRgba &b) const { return a == b; }
    // The PlaceObject2 name of a first placement; none for plain elements.
    virtual std::optional<std::string> instanceName() const { return std::nullopt; }
    virtual void captureFrame();
    // The placement change, then the navigation action of a request this frame made.
    virtual void endOfFrame();
    virtual SwfDefinitionTag *definition() const { return definitionTag; }
    // roundHalfUp(x x 20).
    virtual int32_t toTwips(float x) const;
    // The frames of one mouse event of the element (ms per frame: period).
    virtual void recordEventTimeline(ActorExportRecord &record, int32_t period, int event);
    // recordEventTimeline for the events 0 to 5.
    virtual void recordEventTimelines(ActorExportRecord &record, int32_t period);
    // Stores this exporter in its element's record.
    virtual void registerInMap();

    // The sprite that holds a target's event frames: its exporter's wrapper, or its exporter
    // itself when that is a container placed by nobody; null when it has neither.
    static ContainerExporter *eventTimelineHolder(Actor *target);

    // Installs a definition the movie holds already (the shared stage rectangle, a cached
    // sound): sets sharedDefinition, so it is not added again.
    void installShared(SwfDefinitionTag *definition, int32_t depth);

    Actor *getElement() const { return element; }
    ContainerExporter *getParent() const { return parent; }
    void setParent(ContainerExporter *container) { parent = container; }
    bool usesSharedDefinition() const { return sharedDefinition; }
    const SwfRgba &getCurrentColor() const { return currentColor; }
    const SwfRgba &getRememberedColor() const { return rememberedColor; }
    // The current session (one export at a time).
    static SwfExportSession &session();

protected:
    // The DoAction of a navigation request this frame made for the element, into the parent's
    // sprite (or the exporter's own sprite without a parent). Every exporter answers it, also
    // one that keeps its placement: an unanswered request would outlive the frame and be
    // answered by a later one.
    void addNavigationAction();

    SwfDefinitionTag *definitionTag = nullptr; // owned by the movie once attached
    int32_t depthValue = -1;
    // The colour and opacity to show in the next frame.
    SwfRgba currentColor{255, 255, 255, 255};
    // The matrix terms, translation (twips) and angle (radians) last emitted.
    float lastScaleX = 1;
    float lastScaleY = 1;
    float lastSkew0 = 0;
    float lastSkew1 = 0;
    int32_t lastTranslateX = 0;
    int32_t lastTranslateY = 0;
    float lastAngle = 0;
    bool sharedDefinition = false;
    ContainerExporter *parent = nullptr; // not owned
    Actor *element;                      // not owned

private:
    // Whether the definition's origin stands at the element's position (layers, timed
    // containers and every container exporter) rather than at the centre of its rectangle.
    bool originAtPosition();

    enum class OriginKind : uint8_t { Unknown, Centre, Position };
    OriginKind originKind = OriginKind::Unknown;
};
