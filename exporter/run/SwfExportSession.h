#pragma once
// One export run: the movie's tag list, the font manager, the exporters of the scenes and of the
// production's two common layers, the buttons made on the way and the one white stage rectangle
// that filled rectangles and button hit areas share. Exactly one session exists while an export
// runs; exporters reach it through getSwfExportSession.

#include "exporter/run/ExportObject.h"
#include "exporter/swf/SwfMovie.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ButtonExporter;
class FontManager;
class LayerExporter;
class ObjectExporterMap;
class Production;
class SceneExporter;
class SwfDefineShape3;
class SwfDefineSound;
class SwfExportHost;
class WavSound;

// The stage that shared rectangles are drawn at: 500 x 500 pixels, centred on the origin.
constexpr int32_t kStageSizePixels = 500;
constexpr int32_t kStageSizeTwips = kStageSizePixels * 20;

// n pixels in twips (n x 20).
int32_t pixelsToTwips(int32_t pixels);

// A white rectangle of the given size centred on the origin: filled, or with a line width in
// pixels, an outline whose stroke stays inside the bounds.
std::unique_ptr<SwfDefineShape3> makeWhiteRectangle(int32_t widthTwips, int32_t heightTwips,
                                                    int32_t lineWidthPixels);
// The same at the stage size.
std::unique_ptr<SwfDefineShape3> makeStageRectangle(int32_t lineWidthPixels);

class SwfExportSession : public ExportObject {
public:
    // Becomes the current session; makes the movie's tag list, the shared stage rectangle (added
    // to the movie when it is first used) and the font manager.
    SwfExportSession(Production *production, SwfExportHost &host);
    // Ends the scene and layer exporters (the scenes get their common layers back), the movie
    // with every tag in it and the font manager; the session current before it is current again.
    ~SwfExportSession() override;

    // One SceneExporter per scene, then a LayerExporter for the common foreground and one for
    // the common background layer, each registered in the map with its whole exporter tree.
    virtual void buildExporters();
    // Not owned: the button's container owns it.
    virtual void addButton(ButtonExporter *button);
    // The sound of a WAV file name (exact text), made on the first request for the name: its
    // DefineSound (without samples for a file the movie cannot play), or null when the file is
    // missing. Either problem is reported once per name.
    virtual SwfDefineSound *soundFor(const std::string &fileName);
    // True the first time it is asked about the element, false after: a problem that repeats
    // for an element is reported once per export.
    bool firstReportFor(const void *element) { return reported.insert(element).second; }

    Production *getProduction() const { return production; }
    SwfExportHost &getHost() const { return host; }
    ObjectExporterMap &getExporterMap() const;
    SwfMovie &getMovie() { return movie; }
    FontManager &getFontManager() { return *fontManager; }
    const std::vector<std::unique_ptr<SceneExporter>> &getSceneExporters() const {
        return sceneExporters;
    }
    LayerExporter *getBackgroundLayerExporter() const { return backgroundLayerExporter.get(); }
    LayerExporter *getForegroundLayerExporter() const { return foregroundLayerExporter.get(); }
    const std::vector<ButtonExporter *> &getButtons() const { return buttons; }

    // The shared stage rectangle; the first call adds it to the movie, so it is defined before
    // the first placement that uses it.
    SwfDefineShape3 *useStageRectangle();
    // The same, for the main timeline, which shows it in its preloader frame whether or not an
    // element uses it; null when it is in the movie already.
    std::unique_ptr<SwfDefineShape3> takeStageRectangle();
    SwfDefineShape3 *getStageRectangle() const { return stageRectangle; }

    // Sprites of element exporters keep the ShowFrames of unchanged frames pending.
    bool defersShowFrames() const { return deferShowFrames; }
    // Filled rectangles and button hit areas use the shared stage rectangle.
    bool sharesStageRectangle() const { return shareStageRectangle; }
    void setDeferShowFrames(bool on) { deferShowFrames = on; }
    void setShareStageRectangle(bool on) { shareStageRectangle = on; }

private:
    std::vector<std::unique_ptr<SceneExporter>> sceneExporters;
    Production *production; // not owned
    SwfExportHost &host;
    std::vector<ButtonExporter *> buttons; // not owned, in creation order
    std::map<std::string, std::unique_ptr<WavSound>> sounds;
    // Lookup only; never iterated, so addresses cannot reach the output.
    std::set<const void *> reported;
    std::unique_ptr<LayerExporter> backgroundLayerExporter;
    std::unique_ptr<LayerExporter> foregroundLayerExporter;
    SwfMovie movie;
    std::unique_ptr<FontManager> fontManager;
    // Owned here until it is added to the movie, then by the movie.
    std::unique_ptr<SwfDefineShape3> ownedStageRectangle;
    SwfDefineShape3 *stageRectangle = nullptr;
    bool deferShowFrames = true;
    bool shareStageRectangle = true;
    SwfExportSession *previousSession = nullptr;
};

// The session of the export that is running, or null.
SwfExportSession *getSwfExportSession();
