/*
 * A menu that owns its items and four decoration slots, and lays them out as child actors. Its
 * record follows the composite part in every stream except player files. read converts older
 * records: before version 69 it takes the bullet fields and pulls the description box out of the
 * menu's children; before version 82 it derives the caption font height from the item height.
 * rebuild destroys the children, adds or removes the description box in the menu's container,
 * measures the widest decoration space on each side across all items, and lays the items out
 * vertically or in a row. relinkScripts later puts a box that read pulled out into the container.
 */
#include "document/menus/MenuActor.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/files/FileKinds.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/ClipboardActorSet.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Format versions that changed the menu's record.
constexpr uint16_t kVersionWithDescriptionBox = 69; // also highlight and border
constexpr uint16_t kVersionWithFontPoints = 82;

// Holds a value within the int16 range before it is used as an actor's coordinate or size.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// The old value is deleted only when it differs, so setting the same pointer again keeps it, and
// passing null deletes the current one.
template <class T> void replaceOwned(T *&slot, T *value) {
    if (slot && slot != value)
        delete slot;
    slot = value;
}

// A decoration reference of the menu's record: null, or a decoration that no other owner has
// claimed (else the record is corrupt). A record of another class reads as none.
template <class T> T *readDecoration(ObjInputStream &in, const char *field) {
    // A decoration that is already claimed makes the record corrupt, so reading stops with an
    // exception.
    T *decoration = readObjectAs<T>(in);
    if (decoration && !decoration->claimOwnership())
        throw TrovException(
            (std::string("MenuActor: ") + field + ": held by another owner").c_str());
    return decoration;
}

struct DefaultItem {
    const char *caption;
    const char *description;
};

const DefaultItem kMenuItems[] = {
    {"home", "Home page"},
    {"products", "Come and see our huge range of products"},
    {"purhase", "Purchase our products in our online store"},
    {"support", "Get help on using our products"},
    {"company", "Company profile and history"},
    {"contact us", "Contact details"},
};
const DefaultItem kButtonItem = {"List products", "Go to products page"};

} // namespace

// A button gets one item, no bullet and no description box; otherwise the six default items are
// added.
MenuActor::MenuActor(bool button) : CompositeActor(5, 5, 32000, 32000) {
    auto addItem = [this](const DefaultItem &entry) {
        auto *item = new MenuItem(this, entry.caption);
        item->setDescriptionLines({entry.description});
        items.push_back(item);
    };
    if (button) {
        addItem(kButtonItem);
    } else {
        for (const DefaultItem &entry : kMenuItems)
            addItem(entry);
    }
    textDecoration = new TextDecoration();
    textDecoration->normalColor = 0xFF8080;
    textDecoration->font.lfWeight = 700;
    menuColor = 0xFFFFFF;
    style = button ? kButton : kVertical;
    showDescription = !button;
    highlightDecoration = new HighlightDecoration();
    borderDecoration = new BorderDecoration();
    if (!button) {
        bulletDecoration = new BulletDecoration(0x0080FF, BulletDecoration::kLeft);
        bulletDecoration->shapeIndex = 2; // "Triangle (right)"
    }
}

MenuActor::MenuActor(ObjInputStream &in) : CompositeActor(in) {}

// The items and the four slots are owned and deleted; the decorations list only points into the
// slots, so it is just cleared.
MenuActor::~MenuActor() {
    for (MenuItem *item : items)
        delete item;
    items.clear();
    decorations.clear();
    // The cast gives both arguments the same T, so the template can deduce it.
    replaceOwned(textDecoration, static_cast<TextDecoration *>(nullptr));
    replaceOwned(bulletDecoration, static_cast<BulletDecoration *>(nullptr));
    replaceOwned(highlightDecoration, static_cast<HighlightDecoration *>(nullptr));
    replaceOwned(borderDecoration, static_cast<BorderDecoration *>(nullptr));
}

void MenuActor::setTextDecoration(TextDecoration *d) { replaceOwned(textDecoration, d); }
void MenuActor::setBulletDecoration(BulletDecoration *d) { replaceOwned(bulletDecoration, d); }
void MenuActor::setHighlightDecoration(HighlightDecoration *d) {
    replaceOwned(highlightDecoration, d);
}
void MenuActor::setBorderDecoration(BorderDecoration *d) { replaceOwned(borderDecoration, d); }

// Record after the composite part, in design and copied-actor streams only:
//   menuColor uint32 (RGB); style int32; itemHeight int32; showDescription uint8;
//   descriptionText reference (null in a copy that does not hold it); item count uint16 and
//   the items; text, highlight, border and bullet decoration references.
void MenuActor::write(ObjOutputStream &out) const {
    CompositeActor::write(out);
    // Player files carry only the composite part.
    if (out.getFileId() == kPlayerFileId)
        return;
    out << ColoredActor::toRgb(menuColor);
    out << style;
    out << itemHeight;
    out << static_cast<uint8_t>(showDescription ? 1 : 0);
    const MultiLineTextActor *box = descriptionText;
    // In a copy stream the box is written only when the copied set also holds it; otherwise a null
    // reference is written.
    if (out.getFileId() == kCopyFileId) {
        const ClipboardActorSet *copied = getClipboardActorSet();
        if (!copied || !box || !copied->contains(descriptionText))
            box = nullptr;
    }
    out << box;
    out << static_cast<uint16_t>(items.size());
    for (const MenuItem *item : items)
        out << item;
    out << textDecoration;
    out << highlightDecoration;
    out << borderDecoration;
    out << bulletDecoration;
}

void MenuActor::read(ObjInputStream &in) {
    CompositeActor::read(in);
    if (in.getFileId() == kPlayerFileId)
        return;
    const uint16_t version = in.getVersion();
    in >> menuColor;
    uint32_t bulletColor = 0;
    uint8_t bulletSide = BulletDecoration::kLeft;
    // Records before version 69 read in this order: menuColor, bulletColor, style, bulletSide,
    // itemHeight, then the items.
    if (version < kVersionWithDescriptionBox)
        in >> bulletColor;
    // Kept as stored, also when out of range; layoutStyle() is what the menu goes by.
    in >> style;
    if (version < kVersionWithDescriptionBox)
        in >> bulletSide;
    in >> itemHeight;
    if (version >= kVersionWithDescriptionBox) {
        uint8_t show = 0;
        in >> show;
        showDescription = show != 0;
        in >> descriptionText;
    } else {
        // Old records show a description only for vertical menus.
        showDescription = layoutStyle() == kVertical;
        descriptionText = nullptr;
    }
    uint16_t count = 0;
    in >> count;
    for (uint16_t i = 0; i < count; ++i) {
        MenuItem *item = nullptr;
        in >> item;
        // Null item references are skipped; an item that is already claimed makes the record
        // corrupt.
        if (!item)
            continue;
        if (!item->claimOwnership())
            throw TrovException("MenuActor: items: held by another owner");
        items.push_back(item);
        item->takeReadLink(in, this);
    }
    // The text decoration is present in every version; the other three have been stored since
    // version 69.
    setTextDecoration(readDecoration<TextDecoration>(in, "text decoration"));
    if (version >= kVersionWithDescriptionBox) {
        setHighlightDecoration(readDecoration<HighlightDecoration>(in, "highlight decoration"));
        setBorderDecoration(readDecoration<BorderDecoration>(in, "border decoration"));
        setBulletDecoration(readDecoration<BulletDecoration>(in, "bullet decoration"));
    } else if (layoutStyle() == kVertical) {
        // An out-of-range old side is drawn on the left.
        if (bulletSide != BulletDecoration::kLeft && bulletSide != BulletDecoration::kRight)
            bulletSide = BulletDecoration::kLeft;
        setBulletDecoration(new BulletDecoration(bulletColor, bulletSide));
        // The old box was one of the menu's children. It is taken straight out of the list:
        // the production open while this file is read is not the one the menu belongs to.
        for (Actor *child : getChildren()) {
            if (auto *box = dynamic_cast<MultiLineTextActor *>(child)) {
                releaseChild(box);
                descriptionText = box;
                // The flag tells relinkScripts to append the box to the menu's container later.
                descriptionTextMoved = true;
                break;
            }
        }
    }
    // The old font height is taken from the item height: 18 pixels × 72 / 96 = 13.5, floored to 13
    // points.
    if (version < kVersionWithFontPoints && textDecoration)
        textDecoration->font.lfHeight = static_cast<int32_t>(std::floor(itemHeight * 72.0 / 96.0));
}

std::string MenuActor::getDescription() const {
    const char *name = "";
    // Any other value leaves the name empty.
    switch (layoutStyle()) {
    case kVertical:
        name = "Vertical Menu";
        break;
    case kHorizontal:
        name = "Horizontal Menu";
        break;
    case kButton:
        name = "Button";
        break;
    }
    return std::string(name) + ": " + Actor::getDescription();
}

void MenuActor::relinkScripts() {
    forgetBoxInsideMenu();
    ActorContainer::relinkScripts();
    for (MenuItem *item : items)
        item->resolveLink();
    ActorContainer *owner = getContainer();
    // Only a box flagged as moved and not yet in the container is appended, reset and relinked;
    // the flag is then cleared, so this happens once.
    if (descriptionText && descriptionTextMoved && owner &&
        !owner->containsActor(descriptionText, nullptr)) {
        owner->appendChild(descriptionText);
        descriptionText->resetPlayState();
        descriptionText->relinkScripts();
        descriptionTextMoved = false;
    }
}

// With detach set, the menu drops its reference to the box and clears every item link aimed at the
// actor.
bool MenuActor::hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) {
    if (detach && actor && actor == descriptionText)
        descriptionText = nullptr;
    // The items' links are scripts of the menu too: one left aiming at an ended actor would be
    // written, and copied into the next rebuild, as a dangling target.
    if (actor && !(excludeSelf && actor == this)) {
        for (MenuItem *item : items) {
            TargetedScript *link = item->getLink();
            if (!link || !link->usesActor(actor, false))
                continue;
            // Without detach, the first item link found answers true.
            if (!detach)
                return true;
            link->setTarget(nullptr);
        }
    }
    return ActorContainer::hasScriptUsing(actor, excludeSelf, detach);
}

void MenuActor::forgetBoxInsideMenu() {
    // A box among the menu's own actors would end with the next rebuild's children.
    if (descriptionText && !descriptionTextMoved && containsActor(descriptionText, nullptr))
        descriptionText = nullptr;
}

bool MenuActor::keepsLink(const AbstractScript *script) const {
    for (const MenuItem *item : items) {
        if (item->holdsLink(script))
            return true;
    }
    return false;
}

// The fixed order is highlight, bullet, text, border; the list holds only the slots that are set.
void MenuActor::collectDecorations() {
    decorations.clear();
    if (highlightDecoration)
        decorations.push_back(highlightDecoration);
    if (bulletDecoration)
        decorations.push_back(bulletDecoration);
    if (textDecoration)
        decorations.push_back(textDecoration);
    if (borderDecoration)
        decorations.push_back(borderDecoration);
}

int32_t MenuActor::maxDecorationSpace(int side) {
    // The list is rebuilt on each call so that it matches the current slots.
    collectDecorations();
    int32_t largest = 0;
    for (const MenuItem *item : items)
        largest = std::max(largest, item->decorationSpace(side));
    return largest;
}

// Only the left and top sides count: a border on the left only with a width of 300 gives x=255 and
// y=0.
void MenuActor::getBorderSpace(int32_t &x, int32_t &y) const {
    x = 0;
    y = 0;
    if (!borderDecoration)
        return;
    if (borderDecoration->drawsSide(BorderDecoration::kLeftBit))
        x = borderDecoration->drawnWidth();
    if (borderDecoration->drawsSide(BorderDecoration::kTopBit))
        y = borderDecoration->drawnWidth();
}

void MenuActor::removeSceneLinks() {
    for (MenuItem *item : items) {
        auto *action = dynamic_cast<ActionScript *>(item->getLink());
        // Only "Go to scene" action links are removed; every other link stays.
        if (action && action->getKind() == static_cast<uint8_t>(ActionKind::GoToScene))
            item->setLink(nullptr);
    }
}

int32_t MenuActor::listHeight() const {
    const int64_t border = borderDecoration ? borderDecoration->drawnWidth() : 0;
    // A vertical menu counts each item plus the border width: 6 items, border 2 and itemHeight 18
    // give 120, plus the margin makes 130. Other styles use one item height.
    const int64_t height = layoutStyle() == kVertical
                               ? static_cast<int64_t>(items.size()) * (border + itemHeight)
                               : itemHeight;
    return static_cast<int32_t>(
        std::clamp<int64_t>(height + ItemDecoration::menuMargin, INT32_MIN, INT32_MAX));
}

void MenuActor::rebuild() {
    int16_t mx = 0, my = 0;
    // The position is read before the children go; its y places the box below the list.
    getPosition(mx, my);
    // Runs before destroyChildren, so a box among the children is not kept once they are
    // destroyed.
    forgetBoxInsideMenu();
    destroyChildren();
    int16_t productionWidth = 0, productionHeight = 0;
    if (ProductionManager *manager = getProductionManager())
        manager->getProductionSize(productionWidth, productionHeight);

    ActorContainer *owner = getContainer();
    // A button, or a menu whose description is hidden, removes its box from the container.
    if (isButton() || !showDescription) {
        if (descriptionText && owner)
            owner->deleteChild(descriptionText);
        descriptionText = nullptr;
    } else if (!descriptionText) {
        const int32_t margin = ItemDecoration::menuMargin;
        // With my=5 and a list height of 130, the top is 135; a production height of 480 gives a
        // bottom of 470. The box is at least 10 high, starts at x=10 and is 20 narrower than the
        // production.
        const int32_t top = my + listHeight();
        int32_t bottom = productionHeight - margin;
        if (bottom - top < 10)
            bottom = top + 10;
        auto *box = new MultiLineTextActor(
            textDecoration ? textDecoration->normalColor : 0, clamp16(margin), clamp16(top),
            clamp16(int64_t(productionWidth) - 2 * margin), clamp16(int64_t(bottom) - top));
        box->setInitialIntensity(0);
        box->setLines({});
        box->setCurrentLines({});
        if (owner) {
            owner->appendChild(box);
            descriptionText = box;
        } else {
            // A menu in no container has nowhere to keep its box.
            box->destroy();
        }
    }

    // These are the widest needs on each side across all items; total is the common width of
    // vertical items.
    const int32_t left = maxDecorationSpace(ItemDecoration::kLeftSide);
    const int32_t middle = maxDecorationSpace(ItemDecoration::kCaptionSide);
    const int32_t right = maxDecorationSpace(ItemDecoration::kRightSide);
    const int32_t total = left + middle + right;
    int32_t bx = 0, by = 0;
    getBorderSpace(bx, by);
    int32_t x = 0, y = 0;
    holdBoundsUpdate(true);
    for (MenuItem *item : items) {
        if (layoutStyle() == kVertical) {
            // Every vertical item gets the same width, and y advances by the item height plus the
            // top border width: 18 + 2 = 20.
            item->buildGroup(descriptionText, x, x + left, x + left + middle, y, total, itemHeight);
            y += itemHeight + by;
        } else {
            // Each item in a row gets its own width, and x advances by that width plus the left
            // border width.
            const int32_t w = item->totalDecorationSpace();
            item->buildGroup(descriptionText, x, x + left, x + left + w, y, w, itemHeight);
            x += w + bx;
        }
    }
    holdBoundsUpdate(false);
    changed();
}
