/*
 * Implements what every element exporter shares. A definition is attached to the movie and placed
 * at a depth in the parent's sprite. The model's current position, size, rotation and opacity
 * become PlaceObject2 matrix and colour-transform terms, and the last emitted values are kept so
 * later frames emit only changes. Each capture runs endOfFrame, which places again with first =
 * false and then answers any navigation request. recordEventTimeline replays one mouse event. It
 * finds the sprite that holds each target's frames and captures frames at fixed time steps under
 * one label, until the targets' duration is reached or a sprite runs out of room.
 */
#include "exporter/run/ElementExporter.h"

#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/elements/TimedContainer.h"
#include "document/production/ProductionManager.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/EventTargetSet.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfFixed16.h"
#include "exporter/swf/SwfFrameLabel.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfRange.h"
#include "exporter/swf/SwfSprite.h"
#include "platform/Assert.h"
#include "util/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Intensity runs 0 (invisible) to 10000 (opaque).
constexpr int32_t kFullIntensity = 10000;

// Whether one more frame still leaves room for the closing frames in the holder's sprite, which
// may already hold the scene's frames and other event timelines. Every capture adds one frame,
// shown or pending.
bool roomForAFrame(const ContainerExporter *holder) {
    // A holder whose sprite is not made yet never blocks a capture.
    const SwfSprite *sprite = holder->sprite();
    // Example: with 65520 frames shown and 2 pending, one more frame fits only if 65523 plus
    // kClosingFrames stays within kMaxFrames.
    return !sprite ||
           sprite->frameCount() + sprite->pendingShowFrames() + 1 + SwfSprite::kClosingFrames <=
               SwfSprite::kMaxFrames;
}

std::string formatted(const char *format, int event, uint32_t identity) {
    // Labels built from an event of 0 to 5 and a 32-bit identity are at most 12 characters, for
    // example "e5_affffffff", and fit easily; snprintf would truncate anything longer.
    char text[32];
    std::snprintf(text, sizeof text, format, event, identity);
    return text;
}

} // namespace

ElementExporter::ElementExporter(Actor *element) : element(element) {}

ElementExporter::~ElementExporter() = default;

SwfExportSession &ElementExporter::session() {
    // Any exporter method that needs the session fails here when it is called outside an export
    // run.
    SwfExportSession *current = getSwfExportSession();
    HV_ASSERT(current, "getSwfExportSession() != nullptr", "exporter\\ElementExporter");
    return *current;
}

std::string ElementExporter::variableNameFor(DesignElement *designElement) const {
    uint32_t identity = session().getExporterMap().recordFor(designElement)->getIdentity();
    char text[16];
    // Example: identity 26 gives "a0000001A". The 16 bytes hold "a", at most 8 hexadecimal digits
    // and the terminator.
    std::snprintf(text, sizeof text, "a%08X", identity);
    return text;
}

void ElementExporter::install(std::unique_ptr<SwfDefinitionTag> definition, int32_t depth) {
    attach(std::move(definition), depth);
    // The first placement needs the definition's character id, so attach must come before it.
    place(true);
}

void ElementExporter::attach(std::unique_ptr<SwfDefinitionTag> definition, int32_t depth) {
    definitionTag = definition.get();
    depthValue = depth;
    // Every definition goes into the movie's own list, in the order made: a sprite may hold
    // control tags only.
    if (definition)
        session().getMovie().add(std::move(definition));
}

void ElementExporter::installShared(SwfDefinitionTag *definition, int32_t depth) {
    // Unlike attach, nothing is handed to the movie here; definitionTag only points at a tag the
    // movie already holds.
    sharedDefinition = true;
    definitionTag = definition;
    depthValue = depth;
    place(true);
}

void ElementExporter::place(bool first) {
    if (parent)
        parent->placeChild(*this, first);
}

std::unique_ptr<SwfControlTag> ElementExporter::makePlaceObject(bool first) {
    // makeMatrix runs before either early return, so the remembered matrix and colour are updated
    // even when no tag is produced.
    Placement placement = makeMatrix(first);
    // The depth must fit PlaceObject2's 16-bit field; requireU16 checks it under the given label.
    uint16_t placeDepth = SwfRange::requireU16(depth(), "placement depth");
    std::unique_ptr<SwfPlaceObject2> tag;
    if (first) {
        if (!definitionTag)
            return nullptr;
        tag = SwfPlaceObject2::place(placeDepth, definitionTag->characterId());
        // Only the first placement carries the instance name; later ones modify the object already
        // at this depth.
        tag->name = instanceName();
    } else {
        // A modify tag with neither part would change nothing, so none is made.
        if (!placement.matrix && !placement.colorTransform)
            return nullptr;
        tag = SwfPlaceObject2::modify(placeDepth);
    }
    tag->matrix = placement.matrix;
    tag->colorTransform = placement.colorTransform;
    return tag;
}

ExportPoint ElementExporter::position() const {
    ExportPoint point;
    element->getCurrentPosition(point.x, point.y);
    return point;
}

ExportSize ElementExporter::designSize() const {
    int16_t width = 0;
    int16_t height = 0;
    element->getSize(width, height);
    // The design size arrives as 16-bit integers and is widened to float pixels.
    return {static_cast<float>(width), static_cast<float>(height)};
}

ExportSize ElementExporter::currentSize() const {
    ExportSize size;
    element->getCurrentSize(size.width, size.height);
    return size;
}

ElementExporter::Placement ElementExporter::makeMatrix(bool first) {
    ExportPoint at = position();
    int32_t x = toTwips(at.x);
    int32_t y = toTwips(at.y);
    ExportSize current = currentSize();
    int32_t cw = toTwips(current.width);
    int32_t ch = toTwips(current.height);
    ExportSize design = designSize();
    // The design size is converted to twips as an unrounded double, while the current size was
    // rounded by toTwips.
    double designWidth = static_cast<double>(design.width) * SwfTwips::kPerPixel;
    double designHeight = static_cast<double>(design.height) * SwfTwips::kPerPixel;

    // Initial and current rotation are summed in degrees and converted to radians. Example: a
    // total of 90 gives pi/2.
    double theta = (element->getInitialRotation() + element->getCurrentRotation()) * 2 * kPi / 360;

    // A design size of 0 gives way to the current size, and that to 1: no division by zero.
    double scaleBaseX = designWidth != 0 ? designWidth : (cw != 0 ? cw : 1);
    double scaleBaseY = designHeight != 0 ? designHeight : (ch != 0 ? ch : 1);
    // Example: designed 100 px wide (2000 twips) and now 150 px (3000 twips) gives sx = 1.5.
    double sx = cw / scaleBaseX;
    double sy = ch / scaleBaseY;
    // The terms are cos and sin of the angle scaled per axis. At 90 degrees, a and d are about 0,
    // r0 is about -sx and r1 is about sy.
    double a = std::cos(theta) * sx;
    double d = std::cos(theta) * sy;
    double r0 = -std::sin(theta) * sx;
    double r1 = std::sin(theta) * sy;

    // Definitions are centred on the origin, so a plain element's lands on the centre of its
    // current rectangle; a sprite's origin is the container's own position.
    TwipsOffset offset = centreOffset(cw, ch);
    if (originAtPosition())
        offset = TwipsOffset{};
    // The translation is computed in 64 bits before narrowing. Example: x = 2000 twips and cw =
    // 3000 give an offset of -1500, so tx = 3500, the horizontal centre.
    int32_t tx = static_cast<int32_t>(static_cast<int64_t>(x) - offset.x);
    int32_t ty = static_cast<int32_t>(static_cast<int64_t>(y) - offset.y);

    // A hidden element is placed with alpha 0 rather than removed. Example: intensity 5000 gives
    // 5000 * 255 / 10000 = 127 after integer division.
    int32_t alpha =
        element->isCurrentlyShown() ? element->getCurrentIntensity() * 255 / kFullIntensity : 0;
    currentColor.alpha = SwfRange::clampU8(alpha, "element opacity");

    Placement placement;
    // Without a parent, the colour is still computed but nothing is emitted, and the last emitted
    // matrix values stay as they were.
    if (!parent)
        return placement;

    // All four matrix terms are compared: at a quarter turn the scale terms are 0 whatever the
    // size, so a resize shows only in the rotate-skew terms.
    float fa = static_cast<float>(a);
    // The comparison is done in float, so changes smaller than float precision produce no new
    // placement.
    float fd = static_cast<float>(d);
    float f0 = static_cast<float>(r0);
    float f1 = static_cast<float>(r1);
    float fTheta = static_cast<float>(theta);
    if (first || fa != lastScaleX || fd != lastScaleY || f0 != lastSkew0 || f1 != lastSkew1 ||
        tx != lastTranslateX || ty != lastTranslateY || fTheta != lastAngle) {
        SwfMatrix matrix = SwfMatrix::translation(SwfTwips(tx), SwfTwips(ty));
        // Scale terms are written whenever the scale is not identity or a rotation is present,
        // because rotation needs a and d too. The rotate-skew pair is written only with rotation.
        if (fa != 1 || fd != 1 || fTheta != 0)
            matrix.setScale(SwfFixed16::fromDouble(a), SwfFixed16::fromDouble(d));
        if (fTheta != 0)
            matrix.setRotateSkew(SwfFixed16::fromDouble(r0), SwfFixed16::fromDouble(r1));
        placement.matrix = matrix;
        lastScaleX = fa;
        lastScaleY = fd;
        lastSkew0 = f0;
        lastSkew1 = f1;
        lastTranslateX = tx;
        lastTranslateY = ty;
        lastAngle = fTheta;
    }
    // rememberedColor changes only through makeColorTransform with remember = true, so this
    // compares against the last colour emitted.
    if (first || !sameColor(currentColor, rememberedColor))
        placement.colorTransform = makeColorTransform(currentColor, true);
    return placement;
}

bool ElementExporter::originAtPosition() {
    // The kinds of element and exporter never change, so they are looked at once.
    if (originKind == OriginKind::Unknown)
        originKind = dynamic_cast<Layer *>(element) || dynamic_cast<TimedContainer *>(element) ||
                             dynamic_cast<ContainerExporter *>(this)
                         ? OriginKind::Position
                         : OriginKind::Centre;
    return originKind == OriginKind::Position;
}

TwipsOffset ElementExporter::centreOffset(int32_t width, int32_t height) const {
    return TwipsOffset{-(width / 2), -(height / 2)};
}

SwfColorTransform ElementExporter::makeColorTransform(const SwfRgba &colour, bool remember) {
    if (remember)
        rememberedColor = colour;
    // Example: channel 128 gives 128 * 256 / 255 = 128 after integer division, and 255 gives the
    // full unit.
    auto term = [](uint8_t channel) { return channel * SwfColorTransform::kUnit / 255; };
    return SwfColorTransform::multiply(term(colour.red), term(colour.green), term(colour.blue),
                                       term(colour.alpha));
}

void ElementExporter::captureFrame() { endOfFrame(); }

void ElementExporter::endOfFrame() {
    // The placement tag is added before the navigation action, so it precedes the action in the
    // sprite.
    place(false);
    addNavigationAction();
}

void ElementExporter::addNavigationAction() {
    std::unique_ptr<SwfDoAction> action = session().getHost().makeNavigationAction(element);
    if (!action)
        return;
    // The action goes where this element's placements go. A parentless container puts it in its
    // own sprite, and a parentless plain element adds nothing.
    if (parent)
        parent->addControlTag(std::move(action));
    else if (auto *self = dynamic_cast<ContainerExporter *>(this))
        self->addControlTag(std::move(action));
}

int32_t ElementExporter::toTwips(float x) const {
    // Example: 1.125 px gives 22.5 twips, which rounds half up to 23.
    return roundHalfUp(static_cast<double>(x) * SwfTwips::kPerPixel);
}

void ElementExporter::recordEventTimeline(ActorExportRecord &record, int32_t period, int event) {
    // The trigger is activated before the early return, so an event without targets, or with a
    // non-positive period, still reaches the element.
    element->activateTrigger(static_cast<TriggerEvent>(event));
    EventTargetSet *targets = record.eventTargets(event);
    if (!targets || period <= 0)
        return;
    SwfExportSession &run = session();
    ObjectExporterMap &map = run.getExporterMap();

    // A target whose exporter has neither a wrapper nor a sprite of its own cannot be recorded:
    // it is skipped, and reported once per export.
    std::vector<ContainerExporter *> holders;
    for (Actor *target : targets->getTargets()) {
        ContainerExporter *holder = eventTimelineHolder(target);
        if (!holder) {
            if (run.firstReportFor(target))
                run.getHost().addWarning(
                    "The actor: '" + target->getDescription() +
                    "' is the target of a mouse action whose effect could not be recorded in "
                    "the exported .swf movie.\n");
            continue;
        }
        // find cannot be null here, because eventTimelineHolder answered a holder only after
        // finding this target's record and exporter.
        map.find(target)->getExporter()->beginEventCapture();
        holders.push_back(holder);
    }
    if (ProductionManager *manager = getProductionManager())
        manager->clearNavigation();

    Actor *context = dynamic_cast<Actor *>(record.getContext());
    // Example: event 2 of the record with identity 26 gives the label "e2_a1a" (lower-case
    // hexadecimal).
    std::string label = formatted("e%d_a%x", event, record.getIdentity());
    for (int32_t i = 0;; ++i) {
        // The loop stops after 65535 iterations, or as soon as any holder lacks room, with a
        // warning either way; the frames captured so far are kept.
        if (i == SwfSprite::kMaxFrames ||
            !std::all_of(holders.begin(), holders.end(), roomForAFrame)) {
            run.getHost().addWarning("The event timeline '" + label +
                                     "' was cut short: a sprite holds at most 65535 frames.\n");
            break;
        }
        // Example: a period of 40 ms gives times 0, 40, 80 and so on; each product is rounded half
        // up.
        int32_t t = roundHalfUp(static_cast<double>(period) * i);
        // The targets advance with the element's own scene or layer, wherever they lie.
        if (context)
            context->advanceTo(t);
        targets->setTime(t, context);
        for (ContainerExporter *holder : holders) {
            // The label marks only the event's first frame in each holder.
            if (i == 0)
                holder->addControlTag(std::make_unique<SwfFrameLabel>(label));
            holder->captureFrame();
        }
        // The frame at or past the duration is still captured before the loop stops, so the final
        // state is recorded.
        if (t >= targets->getDuration())
            break;
    }
    // Each holder is closed without its children; only its own sprite is closed.
    for (ContainerExporter *holder : holders)
        holder->closeTimeline(false);
}

ContainerExporter *ElementExporter::eventTimelineHolder(Actor *target) {
    SwfExportSession *run = getSwfExportSession();
    ActorExportRecord *record = run ? run->getExporterMap().find(target) : nullptr;
    ElementExporter *exporter = record ? record->getExporter() : nullptr;
    if (!exporter)
        return nullptr;
    ContainerExporter *up = exporter->getParent();
    // A wrapper holds its wrapped element's frames and a parentless container holds its own. An
    // exporter placed by an ordinary container has no holder.
    if (up && up->wrapsTarget())
        return up;
    if (!up)
        return dynamic_cast<ContainerExporter *>(exporter);
    return nullptr;
}

void ElementExporter::recordEventTimelines(ActorExportRecord &record, int32_t period) {
    // Only events 0 to 5 are recorded, though a record has slots 0 to 7.
    for (int event = 0; event <= 5; ++event)
        recordEventTimeline(record, period, event);
}

void ElementExporter::registerInMap() {
    // The record keeps a non-owning pointer, so later lookups through the map reach this exporter.
    session().getExporterMap().recordFor(element)->setExporter(this);
}
