// banner_play_state: what the model's play shows of every banner of a design's first scene at
// chosen frames, as JSON for the player check of the banners (checkBannersMovie.mjs).
//
// Usage: banner_play_state <design.kvd> <frame period ms> <frame>...
//
// The scene is played the way a movie samples it: reset, its Start of Scene scripts activated,
// then advanced one frame period at a time; frame 1 is time 0 and frame n the time
// roundHalfUp((n - 1) x period). For each asked frame it prints every banner of the scene's main
// layer: its name, its letters' colour, and each generated actor with its kind, text, whether it
// is shown, its rectangle on the stage, intensity (0 to 10000) and rotation. It also prints the
// design rectangles on the stage of the layer's other actors, where the letters' colours are
// not looked for. Exits 1 with a message when the design cannot be opened or an argument is bad.

#include "document/banners/BannerActor.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/TextDecoration.h"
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

std::string describeBanner(BannerActor *banner) {
    std::ostringstream out;
    out << "    {\"name\": " << quoted(banner->getName())
        << ", \"style\": " << int(banner->getStyle()) << ", \"colour\": "
        << colour(banner->getTextDecoration() ? banner->getTextDecoration()->normalColor : 0)
        << ",\n     \"actors\": " << describeActors(banner->getChildren()) << "}";
    return out.str();
}

} // namespace

int main(int argc, char **argv) {
    play_state::Arguments arguments;
    if (!play_state::readArguments("banner_play_state", argc, argv, arguments))
        return 1;
    const long period = arguments.period;
    ProductionManager manager;
    Scene *scene = play_state::openFirstScene("banner_play_state", manager, arguments.design);
    if (!scene)
        return 1;
    Production *production = manager.getProduction();
    manager.setPlaying(true);
    std::vector<BannerActor *> banners;
    std::vector<std::string> others;
    for (Actor *child : scene->getMainLayer()->getChildren()) {
        if (auto *banner = dynamic_cast<BannerActor *>(child)) {
            banners.push_back(banner);
            continue;
        }
        int16_t x = 0, y = 0, width = 0, height = 0;
        child->getAbsolutePosition(x, y);
        child->getSize(width, height);
        others.push_back(rect(x, y, width, height));
    }

    int16_t stageWidth = 0;
    int16_t stageHeight = 0;
    production->getPlayerSize(stageWidth, stageHeight);
    std::printf("{\"stage\": [%d, %d], \"period\": %ld,\n \"others\": [", stageWidth, stageHeight,
                period);
    for (size_t i = 0; i < others.size(); ++i)
        std::printf("%s%s", i ? ", " : "", others[i].c_str());
    std::printf("],\n \"frames\": [");
    const char *frameSeparator = "\n";
    for (long frame : arguments.frames) {
        const int32_t time = play_state::playToFrame(scene, frame, period);
        std::printf("%s  {\"frame\": %ld, \"time\": %d, \"banners\": [", frameSeparator, frame,
                    time);
        const char *separator = "\n";
        for (BannerActor *banner : banners) {
            std::printf("%s%s", separator, describeBanner(banner).c_str());
            separator = ",\n";
        }
        std::printf("]}");
        frameSeparator = ",\n";
    }
    std::printf("]}\n");
    manager.setPlaying(false);
    return 0;
}
