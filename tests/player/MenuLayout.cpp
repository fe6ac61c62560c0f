// Prints, as JSON, what the menus of a design show and where, read from the model after the
// design is opened: for every scene its name and the single-line texts of its main layer, and
// for every menu item its box, the point of its box where the highlight shows, the caption's
// rectangle and width, the normal and mouse-over colours of both (from the scripts the
// rebuild gave the item) and where a click leads. The menus player check compares the movie
// with it. Positions are stage pixels.
//
// Usage: menu_layout <design.kvd>

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/ItemDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/paths/ColorScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string rgb(uint32_t color) {
    const uint32_t value = ColoredActor::toRgb(color);
    return "[" + std::to_string(value & 0xFF) + ", " + std::to_string((value >> 8) & 0xFF) + ", " +
           std::to_string((value >> 16) & 0xFF) + "]";
}

std::string quoted(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

struct Rect {
    int x, y, w, h;
    std::string json() const {
        return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
               ", " + std::to_string(h) + "]";
    }
};

Rect absoluteRect(const Actor *actor) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getAbsolutePosition(x, y);
    actor->getSize(w, h);
    return {x, y, w, h};
}

// The colour a Mouse Enter colour script of the group gives the actor, or its own colour.
uint32_t hoverColour(ActorGroup *group, ColoredActor *actor) {
    if (ScriptTrigger *trigger = group->findTrigger(TriggerEvent::MouseEnter)) {
        for (ScriptGroup *track : trigger->getGroups()) {
            for (AbstractScript *script : track->getScripts()) {
                auto *colour = dynamic_cast<ColorScript *>(script);
                if (colour && colour->getTarget() == actor)
                    return colour->getTargetColor();
            }
        }
    }
    return actor->getColor();
}

// The width of the text as the model lays it out: a text is drawn at its actor's height.
int inkWidth(const TextActor *text) {
    int16_t width = 0, height = 0;
    text->getSize(width, height);
    return text->widthFor(1, height);
}

std::string textJson(const TextActor *text, const std::string &hover) {
    return "{\"text\": " + quoted(text->getText()) + ", \"rect\": " + absoluteRect(text).json() +
           ", \"width\": " + std::to_string(inkWidth(text)) +
           ", \"colour\": " + rgb(text->getColor()) + ", \"hover\": " + hover + "}";
}

std::string linkJson(const Production &production, const MenuItem *item) {
    auto *action = dynamic_cast<ActionScript *>(item->getLink());
    if (!action)
        return "null";
    if (action->getKind() == static_cast<uint8_t>(ActionKind::GoToScene))
        return "{\"scene\": " + std::to_string(action->getDestinationSceneIndex()) + "}";
    return "{\"url\": " + quoted(action->getUrl()) + "}";
}

// An item's group is the menu's child at the item's index (a read item does not point at it).
std::string itemJson(const Production &production, int sceneIndex, const MenuActor *menu,
                     const MenuItem *item, ActorGroup *group) {
    RectangleActor *highlight = nullptr;
    TextActor *caption = nullptr;
    for (Actor *child : group->getChildren()) {
        if (!highlight)
            highlight = dynamic_cast<RectangleActor *>(child);
        if (!caption)
            caption = dynamic_cast<TextActor *>(child);
    }
    const Rect box = absoluteRect(group);
    std::string json = "{\"scene\": " + std::to_string(sceneIndex) +
                       ", \"menu\": " + quoted(menu->getName()) +
                       ", \"caption\": " + quoted(item->getCaption()) + ", \"box\": " + box.json();
    if (highlight) {
        // Right of the caption, inside the margin no ink reaches.
        const Rect area = absoluteRect(highlight);
        const int x = area.x + area.w - ItemDecoration::menuMargin / 2;
        const int y = area.y + area.h / 2;
        json += ", \"highlight\": {\"at\": [" + std::to_string(x) + ", " + std::to_string(y) +
                "], \"colour\": " + rgb(highlight->getColor()) +
                ", \"hover\": " + rgb(hoverColour(group, highlight)) + "}";
    }
    if (caption)
        json += ", \"text\": " + textJson(caption, rgb(hoverColour(group, caption)));
    return json + ", \"link\": " + linkJson(production, item) + "}";
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: menu_layout <design.kvd>\n");
        return 2;
    }
    std::string base = argv[1];
    const std::string extension = ".kvd";
    if (base.size() > extension.size() &&
        base.compare(base.size() - extension.size(), extension.size(), extension) == 0)
        base.resize(base.size() - extension.size());
    ModelClassFactory::install();
    ProductionManager manager;
    if (!manager.readFile(base, kDesignFileId, true) || !manager.getProduction()) {
        std::fprintf(stderr, "menu_layout: %s could not be read\n", argv[1]);
        return 1;
    }
    const Production &production = *manager.getProduction();
    int16_t width = 0, height = 0;
    production.getPlayerSize(width, height);
    std::string scenes, items;
    for (int32_t i = 0; i < production.getSceneCount(); ++i) {
        Scene *scene = production.sceneAt(i);
        std::string texts;
        for (Actor *child : scene->getMainLayer()->getChildren()) {
            if (auto *text = dynamic_cast<TextActor *>(child))
                texts += (texts.empty() ? "" : ", ") + textJson(text, rgb(text->getColor()));
            auto *menu = dynamic_cast<MenuActor *>(child);
            if (!menu)
                continue;
            const std::vector<Actor *> &groups = menu->getChildren();
            for (size_t k = 0; k < menu->items.size() && k < groups.size(); ++k) {
                auto *group = dynamic_cast<ActorGroup *>(groups[k]);
                if (group)
                    items += std::string(items.empty() ? "" : ",\n    ") +
                             itemJson(production, i, menu, menu->items[k], group);
            }
        }
        scenes += std::string(scenes.empty() ? "" : ",\n    ") +
                  "{\"name\": " + quoted(scene->getSceneName()) +
                  ", \"background\": " + rgb(scene->getBackgroundColor()) + ", \"texts\": [" +
                  texts + "]}";
    }
    std::printf("{\"stage\": [%d, %d],\n \"scenes\": [\n    %s],\n \"items\": [\n    %s]}\n", width,
                height, scenes.c_str(), items.c_str());
    return 0;
}
