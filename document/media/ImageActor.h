#pragma once
// A still image (GIF or JPEG) named by a file path, normally relative to the design's folder
// (see MediaPath.h). The stage and the exporter load the file themselves; the model only keeps
// the designed name, the name shown at play time (set-image actions replace it) and how the
// image is fitted and faded.

#include "document/elements/Actor.h"
#include "document/media/IMediaDependency.h"

#include <string>

class ImageActor : public Actor, public IMediaDependency {
public:
    static constexpr int16_t classId = 1107;
    // The instant action that replaces the shown image.
    static constexpr int kSetImageAction = 41;

    // How the player renders changes of intensity; values of fadeStyle.
    static constexpr uint8_t kFadeFullOrInvisible = 0;
    static constexpr uint8_t kFadeToBackground = 1;
    static constexpr uint8_t kFadePixelation = 2;
    static constexpr uint8_t kFadeDithered = 3;
    static constexpr uint8_t kFadeCircular = 4;
    static constexpr uint8_t kFadeHorizontalBlinds = 5;
    static constexpr int kFadeStyleCount = 6;

    // fadeStyle 1, imageChanged set, no current file until the first reset.
    ImageActor(const std::string &fileName, bool scaleToFit, int16_t x, int16_t y, int16_t width,
               int16_t height);
    explicit ImageActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Image  " + the actor's text + " file: " + the designed file or "[no file]".
    std::string getDescription() const override;
    // The actor's reset, then the designed file is shown again and marked changed.
    void resetPlayState() override;
    // The actor's kinds and the set-image action.
    bool acceptsScript(bool continuous, int kind) override;
    // An image actor offers no entries of its own; those of the actor stay.
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;

    // One "Image:" line with the designed file.
    void listMedia(DependencyLister &lister) const override;

    const std::string &getFileName() const { return fileName; }
    void setFileName(const std::string &name);
    // The file shown at play time.
    const std::string &getCurrentFileName() const { return currentFileName; }
    void setCurrentFileName(const std::string &name);
    bool isScaledToFit() const { return scaleToFit != 0; }
    void setScaleToFit(bool scale);
    uint8_t getFadeStyle() const { return fadeStyle; }
    void setFadeStyle(uint8_t style);
    // Set whenever the shown file may differ from the one a view has loaded; the view clears it
    // after loading the current file.
    bool isImageChanged() const { return imageChanged != 0; }
    void clearImageChanged() { imageChanged = 0; }

    // The name of a fade style as the image properties offer it; empty outside 0 to 5.
    static const char *fadeStyleName(int style);
    // "Maintain actual image size" or "Scale image to fit actor size".
    static const char *scaleModeName(bool scaleToFit);

private:
    std::string currentFileName;
    std::string fileName;
    uint8_t scaleToFit = 0;
    uint8_t imageChanged = 1;
    uint8_t fadeStyle = kFadeToBackground;
};
