// Writes the media sample: a design with a JPEG picture, a GIF badge with transparent pixels, a
// WAV clip and a button whose mouse-over and click play scripts, together with the media files
// it uses, all made here.
// Usage: make_media_sample [folder, default media]
//   <folder>/media.kvd, <folder>/images/photo.jpg, <folder>/images/badge.gif,
//   <folder>/audio/chime.wav

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/paths/ColorScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include "examples/PcmWave.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// 80 x 60 pixels in four quarters: red, green / blue, yellow.
std::vector<uint8_t> photo() {
    const uint8_t quarters[4][3] = {{200, 40, 40}, {40, 160, 60}, {40, 80, 200}, {230, 200, 40}};
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const uint8_t *c = quarters[(y < 30 ? 0 : 2) + (x < 40 ? 0 : 1)];
            rgb.insert(rgb.end(), {c[0], c[1], c[2]});
        }
    return platform::writeJpeg(80, 60, rgb, 92);
}

// 24 x 24 pixels, interlaced: a purple ring (index 1) with a white dot (index 2) in the middle
// of a transparent square (index 0).
std::vector<uint8_t> badge() {
    platform::GifImage image;
    image.width = 24;
    image.height = 24;
    image.colorMap = {0, 0, 0, 120, 40, 160, 255, 255, 255};
    image.colorMap.resize(platform::GifImage::kMapEntries * 3, 0);
    image.transparentIndex = 0;
    image.interlaced = true;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const double d = std::hypot(x - 11.5, y - 11.5);
            image.pixels.push_back(d < 3 ? 2 : (d >= 7 && d < 11 ? 1 : 0));
        }
    return platform::writeGif(image, 3);
}

// Half a second of a fading 880 Hz tone: 16-bit mono PCM at 11025 Hz.
std::vector<uint8_t> chime() {
    const uint32_t rate = 11025;
    const uint32_t count = rate / 2;
    std::vector<int16_t> samples;
    for (uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double value = 12000 * std::exp(-4 * t) * std::sin(2 * 3.14159265358979 * 880 * t);
        samples.push_back(static_cast<int16_t>(std::lround(value)));
    }
    return examples::pcmWave(rate, 1, samples);
}

void colourScript(Actor *owner, TriggerEvent event, Actor *target, uint32_t colour) {
    auto *script = new ColorScript();
    script->setTargetColor(colour);
    script->setTarget(target);
    script->setStartTime(0);
    script->setEndTime(200);
    owner->addScript(event, script);
}

} // namespace

int main(int argc, char **argv) {
    namespace fs = std::filesystem;
    const std::string folder = argc > 1 ? argv[1] : "media";
    std::error_code error;
    fs::create_directories(folder + "/images", error);
    fs::create_directories(folder + "/audio", error);
    if (!writeBytes(folder + "/images/photo.jpg", photo()) ||
        !writeBytes(folder + "/images/badge.gif", badge()) ||
        !writeBytes(folder + "/audio/chime.wav", chime())) {
        std::fprintf(stderr, "make_media_sample: the media files could not be written in %s\n",
                     folder.c_str());
        return 1;
    }

    ModelClassFactory::install();
    ProductionManager manager;
    manager.setProduction(manager.newProduction());
    Production *production = manager.getProduction();
    production->setPlayerSize(480, 320);
    Scene *scene = production->sceneAt(0);
    scene->setSceneName("Media");
    // The scene rests on its last frame, so what the mouse changed stays.
    scene->setDuration(TimedContainer::kNeverEnds);
    Layer *layer = scene->getMainLayer();

    auto *backdrop = new RectangleActor(platform::rgb(230, 230, 200), 0, 0, 480, 320);
    backdrop->setName("Backdrop");
    layer->appendChild(backdrop);
    auto *picture = new ImageActor("images/photo.jpg", true, 20, 20, 160, 120);
    picture->setName("Photo");
    layer->appendChild(picture);
    auto *badgeImage = new ImageActor("images/badge.gif", true, 220, 20, 120, 120);
    badgeImage->setName("Badge");
    layer->appendChild(badgeImage);
    auto *button = new RectangleActor(platform::rgb(60, 60, 60), 40, 200, 120, 60);
    button->setName("Button");
    layer->appendChild(button);
    auto *lamp = new EllipseActor(platform::rgb(80, 80, 80), 240, 190, 80, 80);
    lamp->setName("Lamp");
    layer->appendChild(lamp);
    auto *sound = new MediaActor("audio/chime.wav", "", 0, 0, false, 400, 200, 32, 32, true);
    sound->setName("Chime");
    sound->setInitialState(MediaActor::kStop);
    layer->appendChild(sound);

    // Pointing at the button lights it blue; clicking it lights the lamp yellow and rings.
    colourScript(button, TriggerEvent::MouseEnter, button, platform::rgb(70, 110, 230));
    colourScript(button, TriggerEvent::MouseClicked, lamp, platform::rgb(255, 220, 0));
    auto *ring = new ActionScript(ActionKind::AudioState);
    ring->setPlayState(MediaActor::kSinglePlay);
    ring->setTarget(sound);
    button->addScript(TriggerEvent::MouseClicked, ring);

    const std::string path = folder + "/media.kvd";
    manager.setFilePath(path);
    if (!manager.save(false)) {
        std::fprintf(stderr, "make_media_sample: %s could not be written\n", path.c_str());
        return 1;
    }
    std::printf("make_media_sample: wrote %s and its media\n", path.c_str());
    return 0;
}
