#pragma once
// The stage icon of an image actor: the picture of the actor's current file at the actor's
// play-time place, stretched to the actor when it scales to fit, else at the picture's own
// size; without a picture (no name, a missing or undecodable file) a grey box with the name.
// The picture is loaded when first painted after the actor was made, read or reset, and read
// from disk again only when the shown name changes or the user confirmed the properties. An
// actor that keeps its picture's size takes the size of each newly loaded picture.
//
// Record (class 20034): as ActorIcon; the picture is never stored and is dropped on reading.

#include "stage/VisualActorIcon.h"

#include <memory>
#include <string>

class ImageActor;
class TExtendedDib;

class ImageActorIcon : public VisualActorIcon {
public:
    static constexpr int16_t classId = 20034;
    static constexpr int32_t kPropertiesId = 23001;
    // Shown for an actor without a file name.
    static constexpr const char *kNoFilename = "No Filename";

    ImageActorIcon(StageRoduzCore *core, ImageActor *actor);
    ~ImageActorIcon() override;

    int16_t getClassId() const override { return classId; }
    void read(ObjInputStream &in) override;
    const char *className() const override { return "ImageActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // Brings the picture up to the actor's current file name and clears the actor's
    // image-changed flag. A file that cannot be read leaves the icon without a picture and
    // tells nobody.
    virtual void loadImage();
    // Replaces the picture (null: none). A new picture repaints the icon and, when the actor
    // keeps its picture's size, gives the actor that size (one undoable change, only when the
    // size differs).
    virtual void setImage(std::unique_ptr<TExtendedDib> image);
    // The image properties dialog through the production manager: 1 OK, 2 Cancel.
    virtual int editProperties();

    const TExtendedDib *getImage() const { return image.get(); }
    // How often a file was read (a test's window on the loading).
    int getLoadCount() const { return loadCount; }
    ImageActor *getImageActor() const;

private:
    std::unique_ptr<TExtendedDib> image;
    // The current file name last loaded (or tried), and whether a load was tried at all.
    std::string loadedName;
    bool loaded = false;
    int loadCount = 0;
};

// The folder a design's media names are relative to: the current design's folder, or the
// current folder while the design has not been saved.
std::string currentDesignFolder();
