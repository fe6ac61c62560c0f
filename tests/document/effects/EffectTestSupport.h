#pragma once
// A production of one 400 x 300 scene, current in a production manager, with recorded message
// boxes: what effects need (the scene's length, the player size).

#include "document/production/ProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class Actor;
class Layer;
class Scene;
class TextActor;

namespace effects_test {

class EffectFixture : public ::testing::Test {
protected:
    EffectFixture();
    ~EffectFixture() override;

    Scene *scene() const;
    Layer *layer() const;
    // A text actor in the main layer.
    TextActor *addText(const char *text, int16_t x, int16_t y, int16_t width, int16_t height);

    platform::ScopedRecordingMessages messages;
    ProductionManager manager;
};

// The start and end times of the actor's Start of Scene scripts, and their kinds.
struct ScriptSpan {
    int32_t start;
    int32_t end;
    int kind;
};
std::vector<ScriptSpan> startOfSceneScripts(Actor *actor);

} // namespace effects_test
