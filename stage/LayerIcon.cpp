#include "stage/LayerIcon.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "platform/Canvas.h"
#include "stage/ActorIcon.h"
#include "stage/SheetIcon.h"

#include <algorithm>

LayerIcon::LayerIcon(StageRoduzCore *core, Actor *layer) : CompositeActorIcon(core, layer) {
    // The layer's own rectangle only places its members; its extent is theirs (getRect).
    rect.right = rect.left + kSize;
    rect.bottom = rect.top + kSize;
}

platform::Rect LayerIcon::getRect() const {
    const platform::Rect zero{0, 0, 0, 0};
    platform::Rect u = zero;
    if (!childIcons)
        return u;
    for (Icon *child : *childIcons) {
        // A group still without members would push the page far off the stage.
        if (auto *icon = dynamic_cast<ActorIcon *>(child))
            if (holdsOnlyThePlaceholder(icon->getActor()))
                continue;
        platform::Rect r = child->getRect();
        if (u == zero)
            u = r;
        else
            u = platform::Rect{std::min(u.left, r.left), std::min(u.top, r.top),
                               std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
    }
    // Children are placed relative to the layer's corner.
    u.left += rect.left;
    u.right += rect.left;
    u.top += rect.top;
    u.bottom += rect.top;
    return u;
}

int32_t LayerIcon::getSortKey() const {
    Actor *layer = getActor();
    ActorContainer *scene = layer ? layer->getContainer() : nullptr;
    uint32_t index = 0;
    if (scene && scene->containsActor(layer, &index))
        return int32_t(index);
    return 0;
}

void LayerIcon::paint(platform::Canvas &dc, const platform::Rect &, bool flag) {
    IconGroup::paint(dc, platform::Rect{-kSize, -kSize, kSize, kSize}, flag);
}

void LayerIcon::drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {
    SheetIcon::draw(dc, r.left + 9, r.top - 3);
}
