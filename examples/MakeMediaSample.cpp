// Writes the media sample: a design with a JPEG picture, a GIF badge with transparent pixels, a
// WAV clip and a button whose mouse-over and click play scripts, together with the media files
// it uses, all made here.
// Usage: make_media_sample [folder, default media]
//   <folder>/media.kvd, <folder>/images/photo.jpg, <folder>/images/badge.gif,
//   <folder>/audio/chime.wav

#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include "examples/ExampleMaking.h"
#include "examples/PcmWave.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace examples;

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
    Scene *scene = newProduction(manager, 480, 320, "Media");
    // The scene rests on its last frame, so what the mouse changed stays.
    scene->setDuration(TimedContainer::kNeverEnds);
    Layer *layer = scene->getMainLayer();

    place<RectangleActor>(layer, "Backdrop", platform::rgb(230, 230, 200), 0, 0, 480, 320);
    placeImage(layer, "Photo", "images/photo.jpg", true, 20, 20, 160, 120);
    placeImage(layer, "Badge", "images/badge.gif", true, 220, 20, 120, 120);
    auto *button =
        place<RectangleActor>(layer, "Button", platform::rgb(60, 60, 60), 40, 200, 120, 60);
    auto *lamp = place<EllipseActor>(layer, "Lamp", platform::rgb(80, 80, 80), 240, 190, 80, 80);
    MediaActor *sound = placeClip(layer, "Chime", "audio/chime.wav", 400, 200);

    // Pointing at the button lights it blue; clicking it lights the lamp yellow and rings.
    addColourChange(button, TriggerEvent::MouseEnter, button, 0, 200, platform::rgb(70, 110, 230));
    addColourChange(button, TriggerEvent::MouseClicked, lamp, 0, 200, platform::rgb(255, 220, 0));
    playOnClick(button, sound);

    const std::string path = folder + "/media.kvd";
    if (!saveDesign(manager, path, "make_media_sample"))
        return 1;
    std::printf("make_media_sample: wrote %s and its media\n", path.c_str());
    return 0;
}
