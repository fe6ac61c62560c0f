#pragma once
// The movie's main timeline: a small program in SWF 5 actions. Frame 1 paints the background,
// frames 2 to 5 show a preloader (a loading text and a progress bar) until the whole movie has
// arrived, and frame 6 ("mainplay") runs the scene dispatcher, which sends the timeline to the
// label "sf" + index of the scene to play. Each scene adds two frames of its own after these six.
//
// Variables of the main timeline (strings, as SWF 5 keeps them): "state" says what the dispatcher
// does next ("g" go to the scene in "scene", "n" next scene, "p" previous scene), "scene" is the
// index of the scene to play and "numScenes" the number of scenes.

#include "exporter/swf/SwfActionList.h"
#include "exporter/swf/SwfRgb.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SwfDefineShape3;
class SwfMovie;

class MainTimeline {
public:
    // Frames the main timeline has before the first scene's.
    static constexpr int32_t kFixedFrames = 6;
    // Main-timeline depths of the preloader's two sprites.
    static constexpr uint16_t kLoadingTextDepth = 1;
    static constexpr uint16_t kProgressBarDepth = 2;
    // The progress bar, in twips.
    static constexpr int32_t kBarWidth = 1938;
    static constexpr int32_t kBarHeight = 200;
    // The loading text's font height and leading, in twips.
    static constexpr int32_t kLoadingTextHeight = 320;
    static constexpr int32_t kLoadingTextLeading = 40;

    // Navigation kinds of the model's pending request.
    static constexpr uint8_t kGoToScene = 1;
    static constexpr uint8_t kNextScene = 2;
    static constexpr uint8_t kPreviousScene = 3;
    static constexpr uint8_t kRewindScene = 4;
    static constexpr uint8_t kGoBack = 5;

    struct Settings {
        int32_t widthPx = 0; // the production's size in the web page
        int32_t heightPx = 0;
        int32_t sceneCount = 0;
        SwfRgb background; // the stage colour
        SwfRgb foreground; // loading text and progress bar
    };

    // Adds frames 1 to 6 to the movie. The shared stage rectangle, when given, enters the movie
    // in frame 3; addFonts, when given, adds the design's font definitions in frame 6.
    static void build(SwfMovie &movie, const Settings &settings,
                      std::unique_ptr<SwfDefineShape3> stageRectangle,
                      const std::function<void(SwfMovie &)> &addFonts);

    // Frame 6's records: advance "scene" as "state" asks (wrapping at both ends), set "state" to
    // "n" and go to "sf" + scene.
    static SwfActionList dispatcherActions(int32_t sceneCount);
    // Frame 5's records: go to "mainplay" once the last frame has arrived, else back to
    // "loading". Exactly one of the two gotos runs.
    static SwfActionList preloaderLoopActions(int32_t sceneCount);
    // The records of a navigation request of kinds 1 to 5: set the main timeline's "state" (and
    // for kind 1 "scene") and send it to "mainplay". Empty for any other kind.
    static SwfActionList navigationActions(uint8_t kind, int32_t sceneIndex);
    // The label of the movie's last frame: 2 × scenes + 6, in decimal.
    static std::string lastFrameText(int32_t sceneCount);
};
