#pragma once
// What the play-state tools share: JSON pieces for the model's actors, their command line, and
// playing a scene the way a movie samples it.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

class Actor;
class Production;
class ProductionManager;
class Scene;

namespace play_state {

// A JSON string; control and non-ASCII bytes as \u escapes.
std::string quoted(const std::string &text);
// A colour of the model as [r, g, b].
std::string colour(uint32_t value);

template <class T> std::string rect(T x, T y, T width, T height) {
    std::ostringstream out;
    out << "[" << x << ", " << y << ", " << width << ", " << height << "]";
    return out.str();
}

const char *kindOf(const Actor *actor);
// Kind, shown, rectangle on the stage, intensity (0 to 10000), rotation, and a text's text.
std::string describeActor(Actor *actor);
// A JSON list of `describeActor`, one actor a line.
std::string describeActors(const std::vector<Actor *> &actors);

struct Arguments {
    std::string design;
    long period = 0;
    std::vector<long> frames;
};

// <design.kvd> <frame period ms> <frame>...; false after a message on stderr.
bool readArguments(const char *tool, int argc, char **argv, Arguments &arguments);

// Opens the design and answers its first scene, or null after a message on stderr.
Scene *openFirstScene(const char *tool, ProductionManager &manager, const std::string &design);

// Plays the scene from its start as a movie samples it: reset, Start of Scene, then one period
// at a time; frame 1 is time 0 and frame n roundHalfUp((n - 1) x period). Answers the time.
int32_t playToFrame(Scene *scene, long frame, long period);

} // namespace play_state
