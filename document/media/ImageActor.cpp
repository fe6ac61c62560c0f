#include "document/media/ImageActor.h"

#include "document/scripts/DependencyLister.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

namespace {

// Format version from which the fade style is stored; older images derive it.
constexpr uint16_t kVersionWithFadeStyle = 57;

constexpr const char *kFadeStyleNames[ImageActor::kFadeStyleCount] = {
    "Full intensity or invisible (saves memory)",
    "Fade to background color",
    "Pixelation fade",
    "Dithered transparency fade",
    "Circular fade",
    "Horizontal blinds fade",
};

} // namespace

ImageActor::ImageActor(const std::string &fileName, bool scaleToFit, int16_t x, int16_t y,
                       int16_t width, int16_t height)
    : Actor(x, y, width, height), fileName(fileName), scaleToFit(scaleToFit ? 1 : 0) {}

ImageActor::ImageActor(ObjInputStream &in) : Actor(in) {}

// Record of an image actor (after the actor's part), the same in every kind of stream:
//   fileName                   string
//   scaleToFit                 uint8
//   fadeStyle                  uint8    written always, read since 57; below: 1 when the
//                                       initial intensity is neither 0 nor 10000, else 0
// Reading marks the image changed; the shown file is set by the next reset.
void ImageActor::write(ObjOutputStream &out) const {
    Actor::write(out);
    out.writeString(fileName);
    out << scaleToFit;
    out << fadeStyle;
}

void ImageActor::read(ObjInputStream &in) {
    Actor::read(in);
    if (!in.readString(fileName))
        throw TrovException("ImageActor: bad file name");
    in >> scaleToFit;
    if (in.getVersion() >= kVersionWithFadeStyle) {
        in >> fadeStyle;
    } else {
        const int16_t intensity = getInitialIntensity();
        fadeStyle = intensity != 0 && intensity != 10000 ? kFadeToBackground : kFadeFullOrInvisible;
    }
    imageChanged = 1;
}

std::string ImageActor::getDescription() const {
    return "Image  " + Actor::getDescription() +
           " file: " + (fileName.empty() ? std::string("[no file]") : fileName);
}

void ImageActor::resetPlayState() {
    Actor::resetPlayState();
    currentFileName = fileName;
    imageChanged = 1;
}

bool ImageActor::acceptsScript(bool continuous, int kind) {
    if (!continuous && kind == kSetImageAction)
        return true;
    return Actor::acceptsScript(continuous, kind);
}

void ImageActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    Actor::getProperties(list, unused);
}

void ImageActor::applyProperty(AbstractProperty *property) { Actor::applyProperty(property); }

void ImageActor::listMedia(DependencyLister &lister) const { lister.addImage(fileName); }

void ImageActor::setFileName(const std::string &name) {
    fileName = name;
    changed();
}

void ImageActor::setCurrentFileName(const std::string &name) {
    currentFileName = name;
    imageChanged = 1;
}

void ImageActor::setScaleToFit(bool scale) {
    scaleToFit = scale ? 1 : 0;
    changed();
}

void ImageActor::setFadeStyle(uint8_t style) {
    fadeStyle = style;
    changed();
}

const char *ImageActor::fadeStyleName(int style) {
    return style >= 0 && style < kFadeStyleCount ? kFadeStyleNames[style] : "";
}

const char *ImageActor::scaleModeName(bool scale) {
    return scale ? "Scale image to fit actor size" : "Maintain actual image size";
}
