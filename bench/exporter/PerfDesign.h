#pragma once
// The designs the export benchmarks measure: rectangles that each move along one waypoint step
// and fade along one linear intensity script over the whole of one scene.

#include <cstdint>

class Production;
class ProductionManager;
class RectangleActor;
class Scene;

namespace perf_design {

// Frames are sampled every 40 ms (25 per second).
constexpr int32_t kPeriod = 40;

// A new production of 500 x 260 pixels whose first scene samples to exactly `frames` frames: the
// last frame is the first beyond the scene's end. `duration` is the scene's, in ms.
Production *newProduction(ProductionManager &manager, int frames, int32_t &duration);

// Appends the box to the scene's main layer with two Start of Scene scripts from 0 to
// `duration`: one waypoint step to (x, y) at width x height, then a fade to intensity 0.
void appendMovingFadingBox(Scene &scene, RectangleActor *box, int16_t x, int16_t y, int16_t width,
                           int16_t height, int32_t duration);

} // namespace perf_design
