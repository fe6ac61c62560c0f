/*
 * Holds the state of one SWF export: the exporters built for each scene and for the production's
 * foreground and background layers, the font manager, the collected buttons and a shared
 * stage-sized rectangle shape. Constructing a session makes it the current one that
 * getSwfExportSession() answers, and destroying it restores the session that was current before,
 * so sessions nest like a stack. buildExporters() must run before the exporters are used. The
 * stage rectangle is owned by the session until its first use moves it into the movie, or until
 * takeStageRectangle() hands it to the caller.
 */
#include "exporter/SwfExportSession.h"

#include "document/Layer.h"
#include "document/Production.h"
#include "document/Scene.h"
#include "exporter/FontManager.h"
#include "exporter/LayerExporter.h"
#include "exporter/ObjectExporterMap.h"
#include "exporter/SceneExporter.h"
#include "exporter/SwfExportHost.h"
#include "exporter/swf/SwfDefineShape3.h"

#include <algorithm>

namespace {
// The innermost live session; each session saves the previous value and puts it back when
// destroyed.
SwfExportSession *currentSession = nullptr;

const SwfRgba kWhite{255, 255, 255, 255};
} // namespace

SwfExportSession *getSwfExportSession() { return currentSession; }

int32_t pixelsToTwips(int32_t pixels) { return pixels * SwfTwips::kPerPixel; }

// Builds a square of kStageSizeTwips centred on the origin, traced from the top right corner. It
// is white-filled when the line width is zero, otherwise an outline moved inward by half the line.
std::unique_ptr<SwfDefineShape3> makeStageRectangle(int32_t lineWidthPixels) {
    constexpr int32_t half = kStageSizeTwips / 2;
    auto shape = std::make_unique<SwfDefineShape3>(
        SwfRect{SwfTwips(-half), SwfTwips(half), SwfTwips(-half), SwfTwips(half)});
    int32_t width = kStageSizeTwips;
    int32_t height = kStageSizeTwips;
    int32_t startX = half;
    int32_t startY = -half;
    SwfShape::StyleChange start;
    start.moves = true;
    if (lineWidthPixels > 0) {
        // The stroke is centred on the path: moving the path inward by half the line width keeps
        // it inside the bounds.
        int32_t line = pixelsToTwips(lineWidthPixels);
        startX -= line / 2;
        startY += line / 2;
        // The full line is subtracted because the path moves inward on both sides.
        width = std::max(0, width - line);
        height = std::max(0, height - line);
        start.lineStyle = shape->addLineStyle(SwfTwips(line), kWhite);
    } else {
        start.fillStyle1 = shape->addSolidFill(kWhite);
    }
    start.moveX = SwfTwips(startX);
    start.moveY = SwfTwips(startY);
    SwfShape &records = shape->shape();
    records.styleChange(start);
    records.straightEdge(SwfTwips(0), SwfTwips(height));
    records.straightEdge(SwfTwips(-width), SwfTwips(0));
    records.straightEdge(SwfTwips(0), SwfTwips(-height));
    records.straightEdge(SwfTwips(width), SwfTwips(0));
    records.end();
    return shape;
}

SwfExportSession::SwfExportSession(Production *production, SwfExportHost &host)
    : production(production), host(host), fontManager(std::make_unique<FontManager>()) {
    previousSession = currentSession;
    currentSession = this;
    // The shared rectangle is always filled, so it matches only exporters that draw no outline.
    ownedStageRectangle = makeStageRectangle(0);
    // This raw pointer stays pointing at the same shape after ownership moves to the movie.
    stageRectangle = ownedStageRectangle.get();
}

SwfExportSession::~SwfExportSession() {
    // Scene exporters first: ending them gives the scenes their common layers back.
    while (!sceneExporters.empty())
        sceneExporters.pop_back();
    buttons.clear();
    foregroundLayerExporter.reset();
    backgroundLayerExporter.reset();
    // The font manager is released only after every exporter that could use it.
    fontManager.reset();
    if (currentSession == this)
        currentSession = previousSession;
}

ObjectExporterMap &SwfExportSession::getExporterMap() const { return host.getExporterMap(); }

void SwfExportSession::buildExporters() {
    // With no production, no exporters are built and no fonts are collected.
    if (!production)
        return;
    for (Scene *scene : production->getScenes()) {
        sceneExporters.push_back(std::make_unique<SceneExporter>(scene));
        SceneExporter &exporter = *sceneExporters.back();
        // Each exporter registers in the map before its children are built, so the children can
        // find it there.
        exporter.registerInMap();
        exporter.buildChildExporters();
    }
    if (Layer *layer = production->getForegroundLayer()) {
        foregroundLayerExporter = std::make_unique<LayerExporter>(layer);
        foregroundLayerExporter->registerInMap();
        foregroundLayerExporter->buildChildExporters();
    }
    if (Layer *layer = production->getBackgroundLayer()) {
        backgroundLayerExporter = std::make_unique<LayerExporter>(layer);
        backgroundLayerExporter->registerInMap();
        backgroundLayerExporter->buildChildExporters();
    }
    // Fonts are collected once, after all exporters exist.
    fontManager->collectFonts(production);
}

void SwfExportSession::addButton(ButtonExporter *button) { buttons.push_back(button); }

SwfDefineShape3 *SwfExportSession::useStageRectangle() {
    // Only the first call moves the shape into the movie; later calls return the same pointer
    // without adding it again.
    if (ownedStageRectangle)
        movie.add(std::move(ownedStageRectangle));
    return stageRectangle;
}

std::unique_ptr<SwfDefineShape3> SwfExportSession::takeStageRectangle() {
    // After this call useStageRectangle() adds nothing to the movie, and the pointer it returns
    // refers to the shape now owned by the caller.
    return std::move(ownedStageRectangle);
}
