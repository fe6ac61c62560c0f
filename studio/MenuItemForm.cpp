/*
 * Holds an item's caption and description as editable text and changes the item's link directly.
 * makeLinkedScene builds a whole scene from the form: a title from the caption, a one-item button
 * back to the current scene and a text box with the description's lines, then links the item to
 * that scene. layoutFor derives the scene's geometry from the production size.
 */
#include "studio/MenuItemForm.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Actor.h"
#include "document/elements/TimedContainer.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"

#include <algorithm>

namespace {

// Longer texts are truncated to kMaxText bytes; shorter ones are returned unchanged.
std::string cut(const std::string &text) {
    return text.size() > MenuItemForm::kMaxText ? text.substr(0, MenuItemForm::kMaxText) : text;
}

// The layout is int32 but the text actors take int16: 40000 becomes 32767.
int16_t clamp16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// A go-to-scene action aimed at the scene; without the scene in the production the action
// has no destination (rather than a wrong one).
ActionScript *sceneLink(Production *production, Scene *scene) {
    auto *link = new ActionScript(ActionKind::GoToScene);
    // A null production or scene, or a scene not found (index -1), leaves the action without a
    // destination.
    const int32_t index = production && scene ? production->indexOfScene(scene) : -1;
    if (index >= 0)
        link->setDestinationScene(scene);
    return link;
}

} // namespace

MenuItemForm::MenuItemForm(MenuItem &item)
    : caption(item.getCaption()), description(joinLines(item.getDescriptionLines())), edited(item) {
}

// An item without a menu counts as no button.
bool MenuItemForm::isButton() const { return edited.getMenu() && edited.getMenu()->isButton(); }

bool MenuItemForm::hasLink() const { return edited.getLink() != nullptr; }

std::string MenuItemForm::linkText() const {
    return edited.getLink() ? edited.getLink()->getDescription() : kNoLink;
}

// The description is stored as a single line; it is split into lines only for the linked scene's
// text box.
void MenuItemForm::take() {
    edited.setCaption(cut(caption));
    edited.setDescriptionLines({cut(description)});
}

void MenuItemForm::clearLink() { edited.setLink(nullptr); }

// The item holds the new action at once; the pointer is returned so the caller can edit it.
ActionScript *MenuItemForm::makeLink(uint8_t kind) {
    auto *link = new ActionScript(kind);
    edited.setLink(link);
    return link;
}

// For 640x480: margin 10, title height 48, item height 32, description height 480-48-32-40 = 360,
// box at y 68, button at x 480, y 48+360+30 = 438 and width 150, so the button ends at 470, one
// margin above the bottom. The description height is at least 1, however small h is.
MenuItemForm::SceneLayout MenuItemForm::layoutFor(int32_t w, int32_t h) {
    SceneLayout out;
    const int32_t m = 10;
    out.margin = m;
    out.titleHeight = h / 10;
    out.itemHeight = h / 15;
    out.descriptionHeight = std::max(1, h - out.titleHeight - out.itemHeight - 4 * m);
    out.titleX = m;
    out.titleY = m;
    out.titleWidth = w - 2 * m;
    out.boxX = m;
    out.boxY = out.titleHeight + 2 * m;
    out.boxWidth = w - 2 * m;
    out.buttonX = 3 * w / 4;
    out.buttonY = out.titleHeight + out.descriptionHeight + 3 * m;
    out.buttonWidth = w / 4 - m;
    return out;
}

// CR and LF both break lines and empty lines are dropped: "a\r\n\r\nb" gives {"a", "b"}, and empty
// text gives no lines.
std::vector<std::string> MenuItemForm::splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

Scene *MenuItemForm::makeLinkedScene() {
    ProductionManager *manager = getProductionManager();
    Production *production = manager ? manager->getProduction() : nullptr;
    // Without a production nothing is made and the item's link stays as it was.
    if (!production)
        return nullptr;
    // Read before the new scene is made, so the back button aims at the scene the user was on.
    Scene *current = manager->getCurrentScene();
    int16_t w = 0, h = 0;
    manager->getProductionSize(w, h);
    const SceneLayout at = layoutFor(w, h);
    MenuActor *menu = edited.getMenu();
    // The title, button and box all take the menu's normal text colour, or 0 without a menu or
    // text decoration.
    const uint32_t textColor = menu && menu->textDecoration ? menu->textDecoration->normalColor : 0;

    auto *scene = new Scene(production);
    scene->setSceneName(caption);
    scene->setDuration(TimedContainer::kNeverEnds);
    production->insertScene(scene, -1);
    Layer *layer = scene->getMainLayer();

    auto *title =
        new TextActor(scene->getSceneName(), textColor, clamp16(at.titleX), clamp16(at.titleY),
                      clamp16(at.titleWidth), clamp16(at.titleHeight));
    title->setInitialShadow(5);
    title->setAlignment(TextActor::kLeftAlign);
    scene->addActor(title, layer);
    title->resetPlayState();

    auto *button = new MenuActor(true);
    button->setPosition(at.buttonX, at.buttonY, Actor::kSetQuietly);
    button->setSize(at.buttonWidth, at.itemHeight, Actor::kSetQuietly);
    button->itemHeight = at.itemHeight;
    button->showDescription = false;
    if (button->textDecoration)
        button->textDecoration->normalColor = textColor;
    // The first item becomes the back button; a button menu without items gets no back link.
    if (!button->items.empty()) {
        button->items.front()->setCaption(kBackCaption);
        button->items.front()->setLink(sceneLink(production, current));
    }
    scene->addActor(button, layer);
    button->rebuild();
    button->resetPlayState();

    auto *box = new MultiLineTextActor(textColor, clamp16(at.boxX), clamp16(at.boxY),
                                       clamp16(at.boxWidth), clamp16(at.descriptionHeight));
    // The description is cut before it is split, so the box never holds more than kMaxText
    // characters in all.
    box->setLines(splitLines(cut(description)));
    scene->addActor(box, layer);
    box->resetPlayState();

    production->changed();
    // The new scene is already inserted, so indexOfScene finds it and the link gets its
    // destination.
    edited.setLink(sceneLink(production, scene));
    return scene;
}
