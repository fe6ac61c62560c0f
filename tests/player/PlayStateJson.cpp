/*
 * Builds JSON text about a scene's actors and replays that scene's play state for the play-state
 * command-line tools. A tool first calls readArguments to check the design path, the frame period
 * and the frame numbers. It then calls openFirstScene to install the model class factory, open the
 * design through the given manager and return scene 0. For each frame, playToFrame resets the
 * scene and steps it to that frame's time. describeActors then writes each actor's kind,
 * visibility, stage rectangle, intensity, rotation and text as one JSON object per line, using
 * quoted and rect as the shared formatters.
 */
#include "tests/player/PlayStateJson.h"

#include "document/elements/Actor.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"
#include "util/Rounding.h"

#include <cstdio>
#include <cstdlib>

namespace play_state {

std::string quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        // The cast makes bytes from 0x80 upward compare as 128 to 255. A signed char would hold
        // them as negative values.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string colour(uint32_t value) {
    // The model value goes through resolveColor before the channels are split. The int() casts
    // make each channel print as a decimal number.
    const uint32_t rgb = platform::resolveColor(value);
    std::ostringstream out;
    out << "[" << int(platform::redOf(rgb)) << ", " << int(platform::greenOf(rgb)) << ", "
        << int(platform::blueOf(rgb)) << "]";
    return out.str();
}

const char *kindOf(const Actor *actor) {
    // The kind comes from the runtime type alone. Any actor that is neither a text nor a rectangle
    // reads "other".
    if (dynamic_cast<const TextActor *>(actor))
        return "text";
    if (dynamic_cast<const RectangleActor *>(actor))
        return "rectangle";
    return "other";
}

std::string describeActor(Actor *actor) {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // The position and size are the absolute, current ones from play state, so they only mean
    // something after the scene has been played, as playToFrame does.
    actor->getAbsoluteCurrentPosition(x, y);
    actor->getCurrentSize(width, height);
    std::ostringstream out;
    out << "{\"kind\": " << quoted(kindOf(actor))
        << ", \"shown\": " << (actor->isCurrentlyShown() ? "true" : "false")
        << ", \"rect\": " << rect(x, y, width, height)
        << ", \"intensity\": " << actor->getCurrentIntensity()
        << ", \"rotation\": " << actor->getInitialRotation() + actor->getCurrentRotation();
    if (auto *text = dynamic_cast<TextActor *>(actor))
        out << ", \"text\": " << quoted(text->getText());
    out << "}";
    return out.str();
}

std::string describeActors(const std::vector<Actor *> &actors) {
    std::string out = "[";
    // The first actor is preceded only by a newline and later ones by ",\n", so no comma trails.
    // An empty vector gives "[]".
    const char *separator = "\n";
    for (Actor *actor : actors) {
        out += separator;
        out += "       " + describeActor(actor);
        separator = ",\n";
    }
    return out + "]";
}

bool readArguments(const char *tool, int argc, char **argv, Arguments &arguments) {
    // Fewer than four arguments means no frame was given, so the call is refused.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <design.kvd> <frame period ms> <frame>...\n", tool);
        return false;
    }
    char *end = nullptr;
    arguments.design = argv[1];
    arguments.period = std::strtol(argv[2], &end, 10);
    // The check on end rejects trailing characters such as "33ms". An empty argument parses as 0
    // and then fails the range check, as does a value that strtol clamps to LONG_MAX.
    if (*end != '\0' || arguments.period <= 0 || arguments.period > 1000) {
        std::fprintf(stderr, "%s: bad frame period '%s'\n", tool, argv[2]);
        return false;
    }
    for (int i = 3; i < argc; ++i) {
        const long frame = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || frame < 1 || frame > 65535) {
            std::fprintf(stderr, "%s: bad frame '%s'\n", tool, argv[i]);
            return false;
        }
        arguments.frames.push_back(frame);
    }
    return true;
}

Scene *openFirstScene(const char *tool, ProductionManager &manager, const std::string &design) {
    // The factory is installed before the manager opens the file.
    ModelClassFactory::install();
    manager.setFilePath(design);
    manager.open();
    Production *production = manager.getProduction();
    Scene *scene = production ? production->sceneAt(0) : nullptr;
    // A missing production, a missing scene 0 and a scene without a main layer all produce the
    // same message and a null result.
    if (!scene || !scene->getMainLayer()) {
        std::fprintf(stderr, "%s: '%s' holds no scene that could be read\n", tool, design.c_str());
        return nullptr;
    }
    return scene;
}

int32_t playToFrame(Scene *scene, long frame, long period) {
    // The reset comes before the Start of Scene trigger so that state from an earlier replay does
    // not carry into this one.
    scene->resetPlayState();
    scene->activateTrigger(TriggerEvent::StartOfScene);
    int32_t time = 0;
    // The scene is advanced through every earlier frame time in turn, not jumped straight to the
    // last one. For example, frame 3 at period 33 advances to 0, then 33, then 66, and returns 66.
    // Frame 0 would return 0 without advancing.
    for (long k = 0; k < frame; ++k) {
        time = roundHalfUp(static_cast<double>(k) * period);
        scene->advanceTo(time);
    }
    return time;
}

} // namespace play_state
