/*
 * Builds the productions that the export benchmarks share. newProduction sets the page size and
 * frame interval and derives the scene duration from the frame count. appendMovingFadingBox then
 * attaches a waypoint script and an intensity script spanning that duration to each box, so the
 * duration must be computed first and passed to every box.
 */
#include "bench/exporter/PerfDesign.h"

#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"

namespace perf_design {

Production *newProduction(ProductionManager &manager, int frames, int32_t &duration) {
    Production *production = manager.newProduction();
    production->setPlayerSize(500, 260);
    Scene *scene = production->sceneAt(0);
    scene->setFrameInterval(kPeriod);
    // For 3 frames the duration is 40 * 2 - 1 = 79 ms.
    duration = kPeriod * (frames - 1) - 1;
    scene->setDuration(duration);
    return production;
}

void appendMovingFadingBox(Scene &scene, RectangleActor *box, int16_t x, int16_t y, int16_t width,
                           int16_t height, int32_t duration) {
    scene.getMainLayer()->appendChild(box);
    auto *step = new WaypointScript(x, y, width, height);
    step->setTarget(box);
    step->setStartTime(0);
    step->setEndTime(duration);
    box->addScript(TriggerEvent::StartOfScene, step);
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setTarget(box);
    fade->setStartTime(0);
    fade->setEndTime(duration);
    // A target of 0 makes the fade end at zero intensity at the scene's last moment.
    fade->setTargetValue(0);
    box->addScript(TriggerEvent::StartOfScene, fade);
}

} // namespace perf_design
