/*
 * Shows a media actor on the stage as a grey media box at its current play-time position and size.
 * An image cycler's box is labelled with its prefix and frame; an audio actor's box shows the New
 * Audio command's picture followed by its sound's name. The Properties entry, from the menu or a
 * double click, goes to the production manager's media dialog, and any handled result sends the
 * actor one change notice unless the icon is gone. Audio actors are not painted while the manager
 * plays, and their menu ends after Properties.
 */
#include "stage/MediaActorIcon.h"

#include "document/media/MediaActor.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "stage/CommandPictures.h"
#include "stage/MediaBox.h"

#include <string>

using platform::Rect;

namespace {

// The command's button picture at its own size from the top-left corner, its key colour left
// out, clipped to the rectangle; returns its width (0 without a picture).
int32_t drawCommandPicture(platform::Canvas &dc, const Rect &r, int32_t commandId) {
    CommandPictures *pictures = commandPictures();
    CommandPicture picture;
    // Any of these gives width 0, so the caller's text starts at the box's inner left edge: a zero
    // id, no picture service, no picture for the id, an empty size, or fewer pixels than width
    // times height.
    if (commandId == 0 || !pictures || !pictures->pictureOf(commandId, picture) ||
        picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < size_t(picture.width) * size_t(picture.height))
        return 0;
    // The clip stops a picture larger than the inner rectangle from painting over the box's frame;
    // it is popped before returning.
    dc.pushClip(r);
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x) {
            // Pixels are stored row by row: in a 4-wide picture, x 1 and y 2 is index 2*4+1 = 9.
            const uint32_t color = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
            if (color != picture.key)
                dc.setPixel(r.left + x, r.top + y, color);
        }
    dc.popClip();
    return picture.width;
}

} // namespace

MediaActorIcon::MediaActorIcon(StageRoduzCore *core, MediaActor *actor)
    : VisualActorIcon(core, actor) {}

MediaActor *MediaActorIcon::getMediaActor() const { return dynamic_cast<MediaActor *>(getActor()); }

std::string MediaActorIcon::cyclerLabel(const std::string &prefix, int32_t frame) {
    // An empty prefix becomes kNoName. Prefix "ball" with frame 3 gives "ball [3] ", and an empty
    // prefix with frame 0 gives "noname [0] ".
    return (prefix.empty() ? std::string(kNoName) : prefix) + " [" + std::to_string(frame) + "] ";
}

int MediaActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Properties...", kPropertiesId);
    MediaActor *actor = getMediaActor();
    // Audio actors return 1 right after Properties, with no separator and none of the visual
    // actor's entries.
    if (actor && actor->isAudio())
        return 1;
    menu.appendSeparator();
    return VisualActorIcon::addMenuItems(menu);
}

int MediaActorIcon::editProperties() {
    MediaActor *actor = getMediaActor();
    ProductionManager *manager = getProductionManager();
    if (!actor || !manager)
        return kCommandNotHandled;
    // The first argument is null, and the manager's answer is passed straight back as the command
    // result.
    return manager->editMediaActor(nullptr, actor);
}

void MediaActorIcon::doubleClick(HvRoduzCore *) {
    MediaActor *actor = getMediaActor();
    // The change notice follows only a handled dialog; the actor was read before the dialog ran.
    if (editProperties() != kCommandNotHandled && actor)
        actor->changed();
}

int MediaActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Read before the command: a command may end the actor and this icon (result -1).
    MediaActor *actor = getMediaActor();
    const int result =
        commandId == kPropertiesId ? editProperties() : VisualActorIcon::doCommand(core, commandId);
    // Not-handled and icon-gone results send no notice. Any other result, including one from the
    // base class, notifies the actor read before the command.
    if (result != kCommandNotHandled && result != kCommandIconGone && actor)
        actor->changed();
    return result;
}

void MediaActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    // The base icon paints first; the media box goes on top of it only when drawsActor allows.
    ActorIcon::paint(dc, clip, flag);
    MediaActor *actor = getMediaActor();
    if (!actor || !drawsActor())
        return;
    ProductionManager *manager = getProductionManager();
    // Without a manager an audio actor is still drawn, but with no picture, since command id 0
    // draws nothing.
    if (actor->isAudio() && manager && manager->isPlaying())
        return;
    float x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPosition(x, y);
    actor->getCurrentSize(w, h);
    // The right and bottom edges are summed in double and floored: x 10.7 with w 20.5 gives left
    // 10 and right 31.
    const Rect inside = drawMediaBox(dc, floorRect(x, y, double(x) + w, double(y) + h));
    if (actor->isAudio()) {
        const int32_t pictureWidth =
            drawCommandPicture(dc, inside, manager ? manager->newAudioCommand() : 0);
        Rect text = inside;
        // The text starts after the picture: a 16-pixel picture in an inner rectangle starting at
        // left 12 moves the text to left 28.
        text.left += pictureWidth;
        drawMediaText(dc, text, actor->getCurrentMediaName());
        return;
    }
    drawMediaText(dc, inside, cyclerLabel(actor->getCurrentMediaName(), actor->getCurrentFrame()));
}

void MediaActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    MediaActor *actor = getMediaActor();
    if (!actor)
        return;
    // Unlike paint, the thumbnail uses the given rectangle instead of the actor's place, and shows
    // only the name, never the frame.
    const Rect inside = drawMediaBox(dc, r);
    const std::string &name = actor->getCurrentMediaName();
    drawMediaText(dc, inside, name.empty() ? std::string(kNoName) : name);
}
