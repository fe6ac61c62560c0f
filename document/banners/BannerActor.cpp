#include "document/banners/BannerActor.h"

#include "document/banners/BannerBuilder.h"
#include "document/banners/BannerMetrics.h"
#include "document/files/FileKinds.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/WaypointScript.h"
#include "document/scripts/ScriptTypeFinder.h"
#include "document/texts/TextActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <typeinfo>

namespace {

// The format version that added the duration.
constexpr uint16_t kVersionWithDuration = 83;

TextDecoration *makeDefaultDecoration() {
    auto *decoration = new TextDecoration();
    decoration->font.lfHeight = BannerActor::kDefaultFontPoints;
    return decoration;
}

} // namespace

const BannerStyleChoice BannerActor::styleChoices[kStyleCount + 1] = {
    {"Scale down", 9},       {"Rotate and Scale down (Flash only)", 10},
    {"Ticker tape", 0},      {"Waving text", 1},
    {"Flying Text", 2},      {"Compress to right", 3},
    {"Compress to left", 4}, {"Compress to centre", 8},
    {"Typewriter text", 7},  {"Exploding text", 5},
    {"Imploding text", 6},   {nullptr, -1},
};

bool BannerActor::isTickerTapeChoice(int listPosition) { return listPosition == 2; }

bool BannerActor::isKnownStyle(int value) { return value >= 0 && value < kStyleCount; }

BannerActor::BannerActor(const std::string &text)
    : CompositeActor(0, 0, 32000, 32000), text(text), textDecoration(makeDefaultDecoration()) {}

BannerActor::BannerActor(ObjInputStream &in) : CompositeActor(in) {}

BannerActor::~BannerActor() {
    delete textDecoration;
    textDecoration = nullptr;
}

void BannerActor::setTextDecoration(TextDecoration *decoration) {
    if (!decoration)
        decoration = makeDefaultDecoration();
    if (textDecoration != decoration)
        delete textDecoration;
    textDecoration = decoration;
}

const BannerMetrics &BannerActor::getMetrics() const {
    static const BannerMetrics engine;
    return engine;
}

// Record after the composite part (the generated actors with their scripts), in design and
// copied-actor streams only:
//   text             string
//   style            uint8 (BannerStyle)
//   startTime        int32, ms
//   duration         int32, ms                        since 83 (older records: 6000)
//   textDecoration   TextDecoration reference
void BannerActor::write(ObjOutputStream &out) const {
    CompositeActor::write(out);
    if (out.getFileId() == kPlayerFileId)
        return;
    out.writeString(text);
    out << style;
    out << startTime;
    out << duration;
    out << textDecoration;
}

void BannerActor::read(ObjInputStream &in) {
    CompositeActor::read(in);
    if (in.getFileId() == kPlayerFileId)
        return;
    if (!in.readString(text))
        throw TrovException("BannerActor: bad text");
    // A style this program does not know is kept as stored; rebuild generates nothing for it.
    in >> style;
    in >> startTime;
    duration = kOldDuration;
    if (in.getVersion() >= kVersionWithDuration)
        in >> duration;
    // The caption style is the banner's alone: a record naming one that another owner took is
    // corrupt. A record of another class reads as none, and the default takes its place.
    TextDecoration *decoration = readObjectAs<TextDecoration>(in);
    if (decoration && !decoration->claimOwnership())
        throw TrovException("BannerActor: textDecoration: held by another owner");
    setTextDecoration(decoration);
}

std::string BannerActor::getDescription() const { return "Banner: " + text; }

void BannerActor::rebuild() {
    BannerSavedPosition saved;
    const bool firstBuild = getChildren().empty();
    int16_t bannerX = 0;
    int16_t bannerY = 0;
    getPosition(bannerX, bannerY);
    for (Actor *child : getChildren()) {
        if (!dynamic_cast<TextActor *>(child))
            continue;
        ScriptTypeFinder finder(typeid(WaypointScript));
        child->accept(finder);
        if (auto *waypoint = dynamic_cast<WaypointScript *>(finder.getFoundScript())) {
            int16_t x = 0;
            int16_t y = 0;
            waypoint->getWaypoint(x, y);
            saved.found = true;
            saved.x = int32_t(x) + bannerX;
            saved.y = int32_t(y) + bannerY;
            break;
        }
    }
    // Each child leaves the list before it ends, and is told (kind 1) as it ends, so nothing
    // that looks at the banner meanwhile finds a dead child.
    destroyChildren();
    BannerBuilder(*this, getMetrics(), firstBuild, saved).build();
    changed();
}
