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
#include "util/Rounding.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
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
    const uint32_t rgb = platform::resolveColor(value);
    std::ostringstream out;
    out << "[" << int(platform::redOf(rgb)) << ", " << int(platform::greenOf(rgb)) << ", "
        << int(platform::blueOf(rgb)) << "]";
    return out.str();
}

template <class T> std::string rect(T x, T y, T width, T height) {
    std::ostringstream out;
    out << "[" << x << ", " << y << ", " << width << ", " << height << "]";
    return out.str();
}

const char *kindOf(const Actor *actor) {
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

std::string describeBanner(BannerActor *banner) {
    std::ostringstream out;
    out << "    {\"name\": " << quoted(banner->getName())
        << ", \"style\": " << int(banner->getStyle()) << ", \"colour\": "
        << colour(banner->getTextDecoration() ? banner->getTextDecoration()->normalColor : 0)
        << ",\n     \"actors\": [";
    const char *separator = "\n";
    for (Actor *generated : banner->getChildren()) {
        out << separator << "       " << describeActor(generated);
        separator = ",\n";
    }
    out << "]}";
    return out.str();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: banner_play_state <design.kvd> <frame period ms> <frame>...\n");
        return 1;
    }
    char *end = nullptr;
    const long period = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || period <= 0 || period > 1000) {
        std::fprintf(stderr, "banner_play_state: bad frame period '%s'\n", argv[2]);
        return 1;
    }
    std::vector<long> frames;
    for (int i = 3; i < argc; ++i) {
        const long frame = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || frame < 1 || frame > 65535) {
            std::fprintf(stderr, "banner_play_state: bad frame '%s'\n", argv[i]);
            return 1;
        }
        frames.push_back(frame);
    }

    ModelClassFactory::install();
    ProductionManager manager;
    manager.setFilePath(argv[1]);
    manager.open();
    Production *production = manager.getProduction();
    Scene *scene = production ? production->sceneAt(0) : nullptr;
    if (!scene || !scene->getMainLayer()) {
        std::fprintf(stderr, "banner_play_state: '%s' holds no scene that could be read\n",
                     argv[1]);
        return 1;
    }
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
    for (long frame : frames) {
        scene->resetPlayState();
        scene->activateTrigger(TriggerEvent::StartOfScene);
        int32_t time = 0;
        for (long k = 0; k < frame; ++k) {
            time = roundHalfUp(static_cast<double>(k) * period);
            scene->advanceTo(time);
        }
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
