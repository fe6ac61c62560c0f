#include "stage/ImageActorIcon.h"

#include "document/files/DesignPath.h"
#include "document/media/ImageActor.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "stage/MediaBox.h"
#include "stage/TExtendedDib.h"

#include <algorithm>
#include <cstdint>

using platform::Rect;

std::string currentDesignFolder() {
    ProductionManager *manager = getProductionManager();
    const std::string folder =
        manager ? DesignPath::split(manager->getFilePath()).folder() : std::string();
    return folder.empty() ? std::string(".") : folder;
}

ImageActorIcon::ImageActorIcon(StageRoduzCore *core, ImageActor *actor)
    : VisualActorIcon(core, actor) {}

ImageActorIcon::~ImageActorIcon() = default;

ImageActor *ImageActorIcon::getImageActor() const { return dynamic_cast<ImageActor *>(getActor()); }

void ImageActorIcon::read(ObjInputStream &in) {
    VisualActorIcon::read(in);
    image.reset();
    loaded = false;
    loadedName.clear();
}

int ImageActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Properties...", kPropertiesId);
    menu.appendSeparator();
    return VisualActorIcon::addMenuItems(menu);
}

int ImageActorIcon::editProperties() {
    ImageActor *actor = getImageActor();
    ProductionManager *manager = getProductionManager();
    if (!actor || !manager)
        return kCommandNotHandled;
    const int result = manager->editImageActor(nullptr, actor, false);
    // Confirmed properties read the file again even under the same name: the user may have
    // replaced the file or changed how the actor fits its picture.
    if (result == 1)
        loaded = false;
    return result;
}

void ImageActorIcon::doubleClick(HvRoduzCore *) {
    ImageActor *actor = getImageActor();
    if (editProperties() != kCommandNotHandled && actor)
        actor->changed();
}

int ImageActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Read before the command: a command may end the actor and this icon (result -1).
    ImageActor *actor = getImageActor();
    const int result =
        commandId == kPropertiesId ? editProperties() : VisualActorIcon::doCommand(core, commandId);
    if (result != kCommandNotHandled && result != kCommandIconGone && actor)
        actor->changed();
    return result;
}

void ImageActorIcon::loadImage() {
    ImageActor *actor = getImageActor();
    if (!actor)
        return;
    // Cleared first: a reset that the new size sets off marks the actor again, and the next
    // paint then finds the same name and reads nothing.
    actor->clearImageChanged();
    const std::string name = actor->getCurrentFileName();
    if (loaded && name == loadedName)
        return;
    loaded = true;
    loadedName = name;
    std::unique_ptr<TExtendedDib> picture;
    if (!name.empty()) {
        ++loadCount;
        try {
            picture = std::make_unique<TExtendedDib>(currentDesignFolder(), name);
        } catch (...) {
            // Shown as the grey box with the name; nothing to report.
            picture.reset();
        }
    }
    setImage(std::move(picture));
}

void ImageActorIcon::setImage(std::unique_ptr<TExtendedDib> picture) {
    image = std::move(picture);
    if (!image)
        return;
    invalidate();
    ImageActor *actor = getImageActor();
    if (!actor || actor->isScaledToFit())
        return;
    // Actor sizes are 16-bit.
    const int32_t w = std::min<int32_t>(image->width(), INT16_MAX);
    const int32_t h = std::min<int32_t>(image->height(), INT16_MAX);
    // A picture an action put in at play time changes only the play-time size, quietly: the
    // design keeps its own size, history and modified flag, and a reset brings its size back.
    if (actor->getCurrentFileName() != actor->getFileName()) {
        actor->setCurrentSize(float(w), float(h));
        return;
    }
    int16_t width = 0, height = 0;
    actor->getSize(width, height);
    if (width != w || height != h)
        actor->setSize(w, h, Actor::kRecordChange);
}

void ImageActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    ActorIcon::paint(dc, clip, flag);
    ImageActor *actor = getImageActor();
    if (!actor || !drawsActor())
        return;
    if (actor->isImageChanged())
        loadImage();
    float x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPosition(x, y);
    actor->getCurrentSize(w, h);
    if (image) {
        const Rect target = actor->isScaledToFit() ? floorRect(x, y, double(x) + w, double(y) + h)
                                                   : floorRect(x, y, double(x) + image->width(),
                                                               double(y) + image->height());
        image->draw(dc, target);
        return;
    }
    const Rect inside = drawMediaBox(dc, floorRect(x, y, double(x) + w, double(y) + h));
    const std::string &name = actor->getCurrentFileName();
    drawMediaText(dc, inside, name.empty() ? kNoFilename : name);
}

void ImageActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    ImageActor *actor = getImageActor();
    if (!actor)
        return;
    if (actor->isImageChanged())
        loadImage();
    const Rect inside = drawMediaBox(dc, r);
    if (image) {
        image->draw(dc, inside);
        return;
    }
    const std::string &name = actor->getFileName();
    drawMediaText(dc, inside, name.empty() ? kNoFilename : name, MediaTextAlign::Right);
}
