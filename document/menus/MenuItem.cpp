/*
 * Implements the menu entry that a menu rebuild turns into one group of actors. Reading only notes
 * the stored link in readLink; the claiming menu then calls takeReadLink, which passes it through
 * setLink so the script's owner becomes the menu. buildGroup is the rebuild path: it makes the
 * group, adds the description-box hover scripts and a copy of the click action, then asks each of
 * the menu's decorations for an actor from an ItemLayout shifted into group coordinates. It
 * dereferences menu without a check, so the item needs its menu before a build.
 */
#include "document/menus/MenuItem.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/ActorGroup.h"
#include "document/menus/DecorationScripts.h"
#include "document/menus/ItemDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/menus/TextDecoration.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>

namespace {

// Group coordinates are 16-bit, so out-of-range values saturate instead of wrapping: 40000 gives
// 32767 and -40000 gives -32768.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace

MenuItem::MenuItem(MenuActor *menu, const std::string &caption) : caption(caption), menu(menu) {}

MenuItem::MenuItem(ObjInputStream &in) : Pobject(in) {}

MenuItem::~MenuItem() {
    if (link)
        link->destroy();
    // The tracker must drop this pointer so the read never touches the freed item.
    ReadObjectTracker::objectFreed(this);
}

void MenuItem::setLink(TargetedScript *script) {
    // Passing the current link again keeps it alive instead of destroying the script the item goes
    // on holding.
    if (link && link != script)
        link->destroy();
    link = script;
    if (link)
        link->setOwner(menu);
}

void MenuItem::setMenu(MenuActor *owner) {
    menu = owner;
    if (link)
        link->setOwner(menu);
}

bool MenuItem::holdsLink(const AbstractScript *script) const { return script && link == script; }

void MenuItem::takeReadLink(ObjInputStream &in, MenuActor *owner) {
    menu = owner;
    // readLink is cleared before use, so a second call finds null and no read script is taken
    // twice.
    TargetedScript *script = readLink;
    readLink = nullptr;
    // A refused script is not ended here: the item just keeps no link.
    if (script && !AbstractScript::mayTakeRead(in, *script))
        script = nullptr;
    setLink(script);
}

// Record: caption string; menu reference; line count uint16 and the lines; link reference.
void MenuItem::write(ObjOutputStream &out) const {
    out.writeString(caption);
    out << menu;
    out << static_cast<uint16_t>(descriptionLines.size());
    for (const std::string &line : descriptionLines)
        out.writeString(line);
    writeTargetedScriptRef(out, link);
}

void MenuItem::read(ObjInputStream &in) {
    // The group of an earlier build belongs to that build, not to the record.
    group = nullptr;
    if (!in.readString(caption))
        throw TrovException("MenuItem: bad caption");
    // The menu that claims the item becomes its menu; the stored reference only names it.
    menu = nullptr;
    // The menu reference is read only to keep the stream aligned; its result is dropped.
    readObjectAs<MenuActor>(in);
    uint16_t count = 0;
    in >> count;
    descriptionLines.clear();
    for (uint16_t i = 0; i < count; ++i) {
        // A null line still uses up one of the counted entries, so fewer lines than count may
        // remain.
        char *line = in.readString();
        if (!line)
            continue;
        descriptionLines.emplace_back(line);
        delete[] line;
    }
    // Ends any link held before the read, since the new one is only noted.
    setLink(nullptr);
    readLink = readTargetedScriptRef(in);
}

// Fills only the caption, group, item height and caption font; buildGroup adds the border and box
// values.
ItemLayout MenuItem::layout() const {
    ItemLayout item;
    item.caption = caption;
    item.group = group;
    if (menu) {
        item.itemHeight = menu->itemHeight;
        if (menu->textDecoration)
            item.captionFont = menu->textDecoration->font;
    }
    return item;
}

int32_t MenuItem::decorationSpace(int side) const {
    int32_t largest = 0;
    if (!menu)
        return 0;
    const ItemLayout item = layout();
    // For example, decorations needing 12 and 0 on the left side give 12.
    for (ItemDecoration *decoration : menu->decorations)
        largest = std::max(largest, decoration->space(item, side));
    return largest;
}

int32_t MenuItem::totalDecorationSpace() const {
    return decorationSpace(ItemDecoration::kLeftSide) +
           decorationSpace(ItemDecoration::kCaptionSide) +
           decorationSpace(ItemDecoration::kRightSide);
}

void MenuItem::buildGroup(MultiLineTextActor *target, int32_t x, int32_t textLeft,
                          int32_t textRight, int32_t y, int32_t width, int32_t height) {
    group = new ActorGroup(clamp16(x), clamp16(y), clamp16(width), clamp16(height));
    group->setName(caption);
    // The description scripts, extra actors and click action go onto the group before any
    // decoration actor is appended.
    buildActors(target);
    addExtraActors(target);
    copyLinkAction();
    int32_t bx = 0, by = 0;
    menu->getBorderSpace(bx, by);
    ItemLayout item = layout();
    item.bx = bx;
    // Converts from menu to group coordinates inside the border: x 20, textLeft 32 and bx 2 give
    // 14.
    item.textLeft = textLeft - x + bx;
    item.textRight = textRight - x + bx;
    item.by = by;
    item.width = width;
    item.height = height;
    // Bounds updates are held while the decoration actors are appended and released once
    // afterwards.
    group->holdBoundsUpdate(true);
    for (ItemDecoration *decoration : menu->decorations) {
        if (Actor *actor = decoration->build(item)) {
            group->appendChild(actor);
            actor->resetPlayState();
        }
    }
    group->holdBoundsUpdate(false);
    // The filled group joins the menu only now, then is reset for play.
    menu->appendChild(group);
    group->resetPlayState();
}

void MenuItem::buildActors(MultiLineTextActor *target) {
    if (!target)
        return;
    // The box fades to intensity 0 from time 1 to hoverExitTime - 1, gets the lines at
    // hoverExitTime, and fades back to 10000 over hoverEnterTime.
    auto *fadeOut = new AttributeScript(AttributeKind::Intensity);
    fadeOut->setTargetValue(0);
    fadeOut->setStartTime(1);
    fadeOut->setEndTime(ItemDecoration::hoverExitTime - 1);
    fadeOut->setTarget(target);
    addItemScript(group, TriggerEvent::MouseEnter, fadeOut);

    auto *text = new ActionScript(ActionKind::SetMultilineText);
    text->setStartTime(ItemDecoration::hoverExitTime);
    text->setLines(descriptionLines);
    text->setTarget(target);
    addItemScript(group, TriggerEvent::MouseEnter, text);

    auto *fadeIn = new AttributeScript(AttributeKind::Intensity);
    fadeIn->setTargetValue(10000);
    fadeIn->setStartTime(ItemDecoration::hoverExitTime);
    fadeIn->setEndTime(ItemDecoration::hoverExitTime + ItemDecoration::hoverEnterTime);
    fadeIn->setTarget(target);
    addItemScript(group, TriggerEvent::MouseEnter, fadeIn);
}

void MenuItem::copyLinkAction() {
    // Only an action-script link gives a click script; any other kind of link adds nothing.
    auto *action = dynamic_cast<ActionScript *>(link);
    if (!action || !group)
        return;
    auto *copy = new ActionScript(*action);
    copy->setTarget(group);
    addItemScript(group, TriggerEvent::MouseClicked, copy);
}

// Integer division: an item height of 18 gives 2.
int32_t MenuItem::spacingUnit() const { return menu ? menu->itemHeight / 8 : 0; }

void MenuItem::resolveLink() {
    if (link)
        link->resolveReferences();
}
