// effect_play_state: what the model's play shows of every effect actor of a design's first scene
// at chosen frames, as JSON for the player check of the effects movie (checkEffectsMovie.mjs).
//
// Usage: effect_play_state <design.kvd> <frame period ms> <frame>...
//
// The scene is played the way a movie samples it: reset, its Start of Scene scripts activated,
// then advanced one frame period at a time; frame 1 is time 0 and frame n the time
// roundHalfUp((n - 1) x period). For each asked frame it prints every effect actor: its target
// (kind, colour, rectangle on the stage), the phase that holds the time, and each generated actor
// with whether it is shown, its rectangle on the stage, intensity (0 to 10000) and rotation.
// Exits 1 with a message when the design cannot be opened or an argument is bad.

#include "document/effects/Effect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"
#include "tests/player/PlayStateJson.h"
#include "util/Rounding.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using play_state::colour;
using play_state::describeActors;
using play_state::kindOf;
using play_state::quoted;
using play_state::rect;

void collectEffectActors(ActorContainer *container, std::vector<EffectActor *> &found) {
    for (Actor *child : container->getChildren()) {
        if (auto *effectActor = dynamic_cast<EffectActor *>(child))
            found.push_back(effectActor);
        else if (auto *nested = dynamic_cast<ActorContainer *>(child))
            collectEffectActors(nested, found);
    }
}

const char *phaseName(int phase) {
    static const char *const names[] = {"arrival", "view", "departure"};
    return names[phase];
}

std::string describeEffectActor(EffectActor *effectActor, int32_t timeMs) {
    Actor *target = effectActor->getTarget();
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    effectActor->getAbsolutePosition(x, y);
    if (target)
        target->getSize(width, height);
    std::ostringstream out;
    out << "    {\"name\": " << quoted(effectActor->getName());
    out << ", \"target\": {\"kind\": " << quoted(kindOf(target));
    if (auto *coloured = dynamic_cast<ColoredActor *>(target))
        out << ", \"colour\": " << colour(coloured->getColor());
    out << ", \"rect\": " << rect(x, y, width, height) << "},\n";

    // The phase whose window holds the time; the last one that starts at or before it.
    int current = -1;
    for (int phase = 0; phase < 3; ++phase) {
        EffectScript *script = effectActor->getPhaseScript(phase);
        if (script && script->getStartTime() <= timeMs)
            current = phase;
    }
    if (EffectScript *script = current >= 0 ? effectActor->getPhaseScript(current) : nullptr) {
        out << "     \"phase\": " << quoted(phaseName(current)) << ", \"effect\": "
            << quoted(script->getEffect() ? script->getEffect()->getName() : "No effect")
            << ", \"window\": [" << script->getStartTime() << ", " << script->getEndTime()
            << "],\n";
    }
    out << "     \"actors\": "
        << describeActors(effectActor->getGeneratedContainer()->getChildren()) << "}";
    return out.str();
}

} // namespace

int main(int argc, char **argv) {
    play_state::Arguments arguments;
    if (!play_state::readArguments("effect_play_state", argc, argv, arguments))
        return 1;
    const long period = arguments.period;
    ProductionManager manager;
    Scene *scene = play_state::openFirstScene("effect_play_state", manager, arguments.design);
    if (!scene)
        return 1;
    Production *production = manager.getProduction();
    manager.setPlaying(true);
    std::vector<EffectActor *> effectActors;
    collectEffectActors(scene, effectActors);

    int16_t stageWidth = 0;
    int16_t stageHeight = 0;
    production->getPlayerSize(stageWidth, stageHeight);
    std::printf("{\"stage\": [%d, %d], \"background\": %s, \"period\": %ld,\n \"frames\": [",
                stageWidth, stageHeight, colour(production->getBackgroundColor()).c_str(), period);
    const char *frameSeparator = "\n";
    for (long frame : arguments.frames) {
        const int32_t time = play_state::playToFrame(scene, frame, period);
        std::printf("%s  {\"frame\": %ld, \"time\": %d, \"effects\": [", frameSeparator, frame,
                    time);
        const char *separator = "\n";
        for (EffectActor *effectActor : effectActors) {
            std::printf("%s%s", separator, describeEffectActor(effectActor, time).c_str());
            separator = ",\n";
        }
        std::printf("]}");
        frameSeparator = ",\n";
    }
    std::printf("]}\n");
    manager.setPlaying(false);
    return 0;
}
