#pragma once
// The design the path tests share, and how they compare the stage with the saved design: one
// scene of 6 s on a 400 x 300 page with a red ball ("Ball") at (200, 100) that moves to
// (20, 180) and on to (300, 200) by its own steps, and is moved to (100, 50) at 3 s by a step of
// a blue lamp's ("Lamp", at (30, 60): a group of both has a left that differs from its top).
// Placed in the main layer, in a group with the lamp, in the common foreground layer, or in the
// first of two layers ("Ball layer", "Other layer") nested in the main layer.
// Positions are those on the stage; inside the group they are relative to it.

#include "StageTestSupport.h"

#include "platform/Color.h"

#include <cstdint>
#include <string>
#include <vector>

class Actor;

constexpr uint32_t kBallColor = platform::rgb(220, 0, 0);
constexpr uint32_t kLampColor = platform::rgb(0, 0, 200);
constexpr const char *kBallName = "Ball";
constexpr const char *kLampName = "Lamp";

// Inside no phase and inside each of the three phases of an effect spread over the scene (each
// phase a third).
const std::vector<int32_t> kPhaseTimes = {0, 1000, 3000, 5000};

enum class Placement { Layer, Group, CommonLayer, NestedLayer };

void buildBallDesign(StageFixture &stage, Placement placement);
// The design built and on the stage as the studio shows it at the current time, with the
// outlines shown: the path lines and waypoint markers are what the path tests look at.
void showBallDesign(StageFixture &stage, Placement placement);

// The first actor of the production with the name that is no effect actor (scenes first, then
// the common layers); null when there is none.
Actor *findNamed(StageFixture &stage, const std::string &name);
inline Actor *findBall(StageFixture &stage) { return findNamed(stage, kBallName); }

// As File > Save, File > New and the recent-file list do: the stage then shows the design's
// first scene at 0, its icons made anew.
void saveAndReopen(StageFixture &stage, const std::string &path);

// The stage stopped at each time, as the time scale sets it: played again from the start, with
// nothing selected. Leaves the stage at 0.
std::vector<platform::Canvas> stoppedAt(StageFixture &stage, const std::vector<int32_t> &times);
void expectSameStage(const std::vector<platform::Canvas> &expected,
                     const std::vector<platform::Canvas> &actual, const std::vector<int32_t> &times,
                     const std::string &what);
