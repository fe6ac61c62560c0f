/*
 * Runs one export. The constructor makes the session current and remembers the one before; the
 * destructor restores that one, so sessions nest. buildExporters creates the scene and
 * common-layer exporters and collects the fonts. Exporters then ask the session for sounds, the
 * shared stage rectangle and the movie. Helper functions build white rectangles centred on the
 * origin, either filled or outlined.
 */
#include "exporter/run/SwfExportSession.h"

#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/media/WavSound.h"
#include "exporter/run/FontManager.h"
#include "exporter/run/LayerExporter.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SceneExporter.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/swf/SwfDefineShape3.h"

#include <algorithm>

namespace {
SwfExportSession *currentSession = nullptr;

const SwfRgba kWhite{255, 255, 255, 255};
} // namespace

SwfExportSession *getSwfExportSession() { return currentSession; }

int32_t pixelsToTwips(int32_t pixels) { return pixels * SwfTwips::kPerPixel; }

std::unique_ptr<SwfDefineShape3> makeWhiteRectangle(int32_t widthTwips, int32_t heightTwips,
                                                    int32_t lineWidthPixels) {
    auto shape = std::make_unique<SwfDefineShape3>(
        SwfRect{SwfTwips(-widthTwips / 2), SwfTwips(widthTwips / 2), SwfTwips(-heightTwips / 2),
                SwfTwips(heightTwips / 2)});
    // The start is the top right corner (SWF y points down).
    int32_t width = widthTwips;
    int32_t height = heightTwips;
    int32_t startX = widthTwips / 2;
    int32_t startY = -heightTwips / 2;
    SwfShape::StyleChange start;
    start.moves = true;
    if (lineWidthPixels > 0) {
        // The stroke is centred on the path: moving the path inward by half the line width keeps
        // it inside the bounds.
        const int32_t line = pixelsToTwips(lineWidthPixels);
        // Example, the stage with a 2-pixel line: the line is 40 twips and the inset 20, so the
        // start is (4980, -4980) and the path is 9960 x 9960; the stroke then reaches exactly
        // ±5000.
        const int32_t inset = line / 2;
        startX -= inset;
        startY += inset;
        // Clamped at 0, so a line wider than the rectangle gives a degenerate path, not a negative
        // size.
        width = std::max(0, width - 2 * inset);
        height = std::max(0, height - 2 * inset);
        start.lineStyle = shape->addLineStyle(SwfTwips(line), kWhite);
    } else {
        // Without a line width the shape is filled and has no line style.
        start.fillStyle1 = shape->addSolidFill(kWhite);
    }
    start.moveX = SwfTwips(startX);
    start.moveY = SwfTwips(startY);
    SwfShape &records = shape->shape();
    records.styleChange(start);
    // Down, left, up, right: the four edges return to the start and close the path.
    records.straightEdge(SwfTwips(0), SwfTwips(height));
    records.straightEdge(SwfTwips(-width), SwfTwips(0));
    records.straightEdge(SwfTwips(0), SwfTwips(-height));
    records.straightEdge(SwfTwips(width), SwfTwips(0));
    records.end();
    return shape;
}

std::unique_ptr<SwfDefineShape3> makeStageRectangle(int32_t lineWidthPixels) {
    return makeWhiteRectangle(kStageSizeTwips, kStageSizeTwips, lineWidthPixels);
}

SwfExportSession::SwfExportSession(Production *production, SwfExportHost &host)
    : production(production), host(host),
      fontManager(
          std::make_unique<FontManager>([&host](const std::string &text) { host.addWarning(text); },
                                        [&host](const std::string &text) { host.addNote(text); })) {
    previousSession = currentSession;
    currentSession = this;
    // The rectangle is filled (line width 0). It stays owned here until useStageRectangle or
    // takeStageRectangle hands it over.
    ownedStageRectangle = makeStageRectangle(0);
    stageRectangle = ownedStageRectangle.get();
}

SwfExportSession::~SwfExportSession() {
    // Scene exporters first: ending them gives the scenes their common layers back.
    while (!sceneExporters.empty())
        sceneExporters.pop_back();
    buttons.clear();
    sounds.clear();
    foregroundLayerExporter.reset();
    backgroundLayerExporter.reset();
    fontManager.reset();
    // Only a session that is still current restores its predecessor.
    if (currentSession == this)
        currentSession = previousSession;
}

ObjectExporterMap &SwfExportSession::getExporterMap() const { return host.getExporterMap(); }

void SwfExportSession::buildExporters() {
    if (!production)
        return;
    // Scenes come in production order, then the foreground layer and then the background layer;
    // each one registers before its children are built.
    for (Scene *scene : production->getScenes()) {
        sceneExporters.push_back(std::make_unique<SceneExporter>(scene));
        SceneExporter &exporter = *sceneExporters.back();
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
    fontManager->collectFonts(production);
}

void SwfExportSession::addButton(ButtonExporter *button) { buttons.push_back(button); }

SwfDefineSound *SwfExportSession::soundFor(const std::string &fileName) {
    // operator[] makes an empty slot on the first request, so each file name is opened only once.
    // Names are compared as exact text.
    std::unique_ptr<WavSound> &sound = sounds[fileName];
    if (!sound)
        sound = std::make_unique<WavSound>(fileName, movie, host);
    return sound->getDefinition();
}

SwfDefineShape3 *SwfExportSession::useStageRectangle() {
    // Only the first call moves the rectangle into the movie. The raw pointer stays valid because
    // the movie now owns the shape.
    if (ownedStageRectangle)
        movie.add(std::move(ownedStageRectangle));
    return stageRectangle;
}

std::unique_ptr<SwfDefineShape3> SwfExportSession::takeStageRectangle() {
    // After this call, useStageRectangle adds nothing but still returns the pointer, so the caller
    // takes over adding the shape to the movie. A second call answers null.
    return std::move(ownedStageRectangle);
}
