/*
 * Exports a scene as its own sprite and writes the two main-timeline frames that show it. The
 * first frame places the common layers the scene uses around it and stops. The second removes the
 * scene and plays on from the "mainplay" label. The constructor detaches the common layers from
 * the scene for the life of the exporter. ShowFrames inside the scene's sprite are held back one
 * step, so finishScene's closing actions join the last frame.
 */
#include "exporter/run/SceneExporter.h"

#include "document/production/Scene.h"
#include "document/scripts/TargetedScript.h"
#include "exporter/run/LayerExporter.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfFrameLabel.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfRemoveObject2.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"

namespace {

// Depths on the main timeline.
constexpr uint16_t kBackgroundDepth = 1;
constexpr uint16_t kForegroundDepth = 3;
// The time an end action is run to: long past any end action's own duration (ms).
constexpr int32_t kEndActionTime = 100000;

// Null when the layer or its definition is missing, so the depth stays empty after its removal.
std::unique_ptr<SwfPlaceObject2> placeLayer(LayerExporter *layer, uint16_t depth,
                                            const char *name) {
    if (!layer || !layer->definition())
        return nullptr;
    auto tag = SwfPlaceObject2::place(depth, layer->definition()->characterId());
    tag->name = name;
    return tag;
}

} // namespace

SceneExporter::SceneExporter(Scene *scene) : SceneExporterBase(scene) {
    // Only a layer the scene has is detached and flagged, so the destructor restores just that
    // one.
    if (scene->getForegroundLayer()) {
        usesForeground = true;
        scene->setUsesCommonForeground(false);
    }
    if (scene->getBackgroundLayer()) {
        usesBackground = true;
        scene->setUsesCommonBackground(false);
    }
}

SceneExporter::~SceneExporter() {
    Scene *scene = getScene();
    if (usesForeground)
        scene->setUsesCommonForeground(true);
    if (usesBackground)
        scene->setUsesCommonBackground(true);
}

Scene *SceneExporter::getScene() const { return static_cast<Scene *>(element); }

void SceneExporter::define(int32_t index) {
    // A new definition starts with no frame pending.
    pendingShowFrame = false;
    SceneExporterBase::define(index);
}

void SceneExporter::place(bool first) { writeSceneFrames(first); }

void SceneExporter::beginFrame() {
    // Emits the ShowFrame that the last showFrame deferred, so the tags of the coming frame start
    // a new frame.
    if (!pendingShowFrame)
        return;
    addControlTag(std::make_unique<SwfShowFrame>());
    pendingShowFrame = false;
}

void SceneExporter::showFrame() { pendingShowFrame = true; }

void SceneExporter::writeSceneFrames(bool first) {
    if (!first)
        return;
    SwfExportSession &run = session();
    SwfMovie &movie = run.getMovie();
    movie.add(std::make_unique<SwfFrameLabel>("sf" + std::to_string(depthValue)));
    // Depth 1 is cleared even when this scene shows no background, so a previous scene's
    // background does not stay on screen.
    movie.add(std::make_unique<SwfRemoveObject2>(kBackgroundDepth));
    if (usesBackground)
        if (auto tag = placeLayer(run.getBackgroundLayerExporter(), kBackgroundDepth, "l1"))
            movie.add(std::move(tag));
    if (auto tag = makePlaceObject(true))
        movie.add(std::move(tag));
    movie.add(std::make_unique<SwfRemoveObject2>(kForegroundDepth));
    if (usesForeground)
        if (auto tag = placeLayer(run.getForegroundLayerExporter(), kForegroundDepth, "l3"))
            movie.add(std::move(tag));
    auto stop = std::make_unique<SwfDoAction>();
    stop->actions().stop();
    movie.add(std::move(stop));
    movie.add(std::make_unique<SwfShowFrame>());
    // The second frame removes the scene sprite at depth 2, then jumps to the label "mainplay" and
    // plays.
    movie.add(std::make_unique<SwfRemoveObject2>(static_cast<uint16_t>(depth())));
    auto back = std::make_unique<SwfDoAction>();
    back->actions().push("mainplay").gotoFrame2(true);
    movie.add(std::move(back));
    movie.add(std::make_unique<SwfShowFrame>());
}

void SceneExporter::finishScene() {
    Scene *scene = getScene();
    // A scene that never ends gets no end action and no return to the main timeline.
    if (scene->getDuration(false) == TimedContainer::kNeverEnds) {
        closeTimeline(true);
        return;
    }
    if (TargetedScript *endAction = scene->getEndAction()) {
        endAction->advanceTo(kEndActionTime);
        if (auto navigation = session().getHost().makeNavigationAction(scene))
            addControlTag(std::move(navigation));
    }
    auto back = std::make_unique<SwfDoAction>();
    // From inside the sprite, this targets _level0, plays the main timeline from "mainplay",
    // targets the sprite again and stops it.
    back->actions()
        .push("_level0")
        .setTarget2()
        .push("mainplay")
        .gotoFrame2(true)
        .setTarget("")
        .stop();
    addControlTag(std::move(back));
    addControlTag(std::make_unique<SwfShowFrame>());
    // The closing frame is written here, so no deferred ShowFrame remains.
    pendingShowFrame = false;
    closeChildTimelines();
}
