/*
 * Builds and serves the target dialog's list: the constructor walks the scene's containers into
 * depth-tagged entries, and the other methods answer the dialog's selections, visibility buttons
 * and owner-drawn rows by index into that list. The list is filled only once, in the constructor,
 * so indexes stay valid as long as the form exists. Selection, refusal and visibility requests
 * come back as optional messages for the caller to show. Painting works out each row's geometry
 * from the entry's depth alone through itemRect, thumbnailBox and connectorAt.
 */
#include "sequencer/SelectTargetForm.h"

#include "document/elements/ActorContainer.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "stage/ActorIcon.h"
#include "util/DrawUtil.h"

#include <algorithm>

namespace {

using platform::Canvas;
using platform::MessageIcon;
using platform::MessageRequest;
using platform::Point;
using platform::Rect;

// The message choose returns when the picked element cannot take the action.
constexpr char kRefusal[] =
    "The actor that you have selected is not a valid target for this action.\n\nPlease choose a "
    "different actor or, if no valid actors are available and you no longer require this "
    "action, close this and other dialog boxes by pressing Close and then:\n\n1. Select the "
    "actor that owns the action\n2. Choose the event in the event drop down list that makes it "
    "trigger\n3. Locate the action in the sequencer window and delete it";

void line(Canvas &canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

} // namespace

// TargetActor, and any other value, falls through to the target caption.
std::string SelectTargetForm::captionFor(SelectTargetMode mode) {
    switch (mode) {
    case SelectTargetMode::TriggerActor:
        return "Select Trigger Actor";
    case SelectTargetMode::StageManager:
        return "Stage Manager";
    case SelectTargetMode::TargetActor:
        break;
    }
    return "Select Target Actor";
}

// As in captionFor, any mode that is not named gets the target prompt.
std::string SelectTargetForm::promptFor(SelectTargetMode mode) {
    switch (mode) {
    case SelectTargetMode::TriggerActor:
        return std::string("Select the actor to trigger this action. For example ") +
               "if the event is 'mouse clicked' the action will be triggered " +
               "when this actor is clicked.";
    case SelectTargetMode::StageManager:
        return std::string("Select the actor that you want to become the current ") +
               "actor. The actions displayed in the sequencer window " +
               "will be those associated with the current actor.";
    case SelectTargetMode::TargetActor:
        break;
    }
    return std::string("Select the actor that will be affected ") +
           "by the current action. This actor is known " + "as the \"target\".";
}

SelectTargetForm::SelectTargetForm(Scene *scene, DesignElement *current, SelectTargetMode mode,
                                   AbstractScript *script)
    : currentScene(scene), formMode(mode), script(script), chosen(current) {
    // With no scene the list stays empty and `chosen` keeps the element it was given.
    if (!scene)
        return;
    // The scene may be an action's trigger or target only when it accepts the action; in the
    // stage manager it is always listed.
    if (!script || scene->acceptsScript(script->isContinuous(), script->getKind())) {
        addEntry(scene);
        // Only a listed scene pushes its layers to depth 1; otherwise the layers start at depth 0
        // and are drawn without connectors.
        depthCounter = 1;
    }
    walk(scene);
}

void SelectTargetForm::addEntry(DesignElement *element) {
    list.push_back(Entry{element, depthCounter});
}

void SelectTargetForm::walk(ActorContainer *container) {
    // Only in the target mode with a script are non-layer children filtered. Depth rises around
    // each recursion and falls back afterwards, so a layer's siblings keep the layer's depth:
    // scene 0, layer 1, its actors 2, the next layer 1.
    for (Actor *child : container->getChildren()) {
        auto *layer = dynamic_cast<Layer *>(child);
        // Layers are always listed so that the tree keeps its shape; choosing one that cannot
        // take the action is refused later.
        if (layer || !script || formMode != SelectTargetMode::TargetActor ||
            child->acceptsScript(script->isContinuous(), script->getKind()))
            addEntry(child);
        if (layer) {
            ++depthCounter;
            walk(layer);
            --depthCounter;
        }
    }
}

// This is a linear search, and the first entry holding the element wins.
int SelectTargetForm::selectedIndex() const {
    if (!chosen)
        return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].element == chosen)
            return static_cast<int>(i);
    return -1;
}

bool SelectTargetForm::accepts(const DesignElement *element) const {
    if (formMode != SelectTargetMode::TargetActor || !script)
        return true;
    // acceptsScript is not const, hence the cast.
    return element && const_cast<DesignElement *>(element)->acceptsScript(script->isContinuous(),
                                                                          script->getKind());
}

std::optional<MessageRequest> SelectTargetForm::choose(int index) {
    // An out-of-range index returns no message just as an accepted pick does, and `chosen` is left
    // unchanged.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return std::nullopt;
    DesignElement *element = list[static_cast<size_t>(index)].element;
    if (accepts(element)) {
        chosen = element;
        return std::nullopt;
    }
    MessageRequest refusal;
    refusal.text = kRefusal;
    refusal.caption = "Invalid selection";
    refusal.icon = MessageIcon::Warning;
    return refusal;
}

std::optional<MessageRequest> SelectTargetForm::showEntry(int index, bool on) {
    MessageRequest problem;
    // Checks run in order: a missing entry or element first, then the scene; only when both pass
    // does visibility change.
    if (index < 0 || index >= static_cast<int>(list.size()) ||
        !list[static_cast<size_t>(index)].element) {
        problem.text = "Select an item and try again.";
        problem.caption = "No actor selected";
        return problem;
    }
    DesignElement *element = list[static_cast<size_t>(index)].element;
    if (element == currentScene) {
        problem.text = "The scene is not a valid item for this operation.";
        problem.caption = "Scene not allowed";
        return problem;
    }
    element->setVisible(on);
    return std::nullopt;
}

void SelectTargetForm::showAll(bool on) {
    // Only direct children are set; the scene itself and deeper members are not touched here.
    if (!currentScene)
        return;
    // Copied: a child that changes its visibility may tell observers that rebuild lists.
    const std::vector<Actor *> children = currentScene->getChildren();
    for (Actor *child : children)
        child->setVisible(on);
}

int32_t SelectTargetForm::connectorAt(int index) const {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return 0;
    const int16_t depth = list[static_cast<size_t>(index)].depth;
    // Depth 0, which is the scene or an unlisted scene's layers, gets no connector.
    if (depth <= 0)
        return 0;
    const size_t next = static_cast<size_t>(index) + 1;
    // Only the next entry is checked. With depths 0,1,2,2,1 the layer at index 1 gets the
    // last-branch picture because its child follows it, index 2 gets a branch and index 3 gets the
    // last branch.
    if (next < list.size() && list[next].depth == depth)
        return kIconBranch;
    return kIconLastBranch;
}

Rect SelectTargetForm::itemRect(int index) {
    // Rows stack with no gap: index 2 spans y 64 to 96.
    return Rect{0, index * kItemHeight, kItemWidth, (index + 1) * kItemHeight};
}

Rect SelectTargetForm::thumbnailBox(const Rect &item, int depth) {
    // Each depth level moves the box by kIndent. At depth 1 in a row starting at 0 the left edge
    // is 3+32+3+50 = 88 and the box spans x 88 to 138, inset 3 from the row's top and bottom.
    const int32_t left = item.left + kMargin + kVisibilityWidth + kMargin + depth * kIndent;
    return Rect{left, item.top + kMargin, left + kThumbnailWidth, item.bottom - kMargin};
}

void SelectTargetForm::paintEntry(Canvas &canvas, const Rect &item, int index,
                                  bool selected) const {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    const Entry &entry = list[static_cast<size_t>(index)];
    // A null element paints nothing, not even the background.
    if (!entry.element)
        return;
    canvas.fillRect(item, platform::Brush::solid(platform::systemColor(
                              selected ? platform::kColorHighlight : platform::kColorWindow)));
    // The old text colour and background mode are kept and restored in reverse order at the end,
    // so the caller's canvas is left as it was found.
    const uint32_t savedText = canvas.setTextColor(
        platform::systemColor(selected ? platform::kColorHighlightText : platform::kColorMenuText));
    const platform::BackgroundMode savedMode =
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);

    drawPicture(canvas, kIconVisible, Point{item.left + kMargin, item.top});
    // The bar is drawn over the eye that is already there.
    if (!entry.element->isVisible())
        drawPicture(canvas, kIconHidden, Point{item.left + kMargin, item.top});

    const Rect box = thumbnailBox(item, entry.depth);
    // The connector sits kConnectorOffset+kMargin left of the box: at depth 1, 88-43 = 45, so it
    // spans x 45 to 77 and clears the eye at 3 to 35.
    if (const int32_t connector = connectorAt(index))
        drawPicture(canvas, connector, Point{box.left - kConnectorOffset - kMargin, item.top});

    auto *scene = dynamic_cast<Scene *>(entry.element);
    if (scene) {
        // The 32-pixel scene picture is centred on the 50-pixel box: left at box.left+9, one pixel
        // above the box.
        drawPicture(canvas, kIconScene,
                    Point{box.left + kThumbnailWidth / 2 - kIconSize / 2, box.top - 1});
    } else if (auto *actor = dynamic_cast<Actor *>(entry.element)) {
        // An actor with no icon group gets an empty thumbnail box.
        if (ActorIcon *icon = findActorIconGroup(actor))
            icon->drawThumbnail(canvas, box);
    }

    // Without an interface font the row has no text.
    if (const std::shared_ptr<const platform::Font> font = interfaceFont()) {
        const int32_t textLeft = box.right + kMargin;
        const int32_t textHeight = font->metrics().height;
        const int32_t middle = item.top + (item.height() - textHeight) / 2;
        if (dynamic_cast<Layer *>(entry.element)) {
            canvas.textOut(textLeft, middle, entry.element->getName(), *font);
        } else if (scene) {
            canvas.textOut(textLeft, middle, scene->getDescription(), *font);
        } else {
            // The name over the description, the two lines together in the middle of the row:
            // the row's free height lies above and below them, between this entry and its
            // neighbours, so that a name never reads as the line under the entry above.
            const int32_t top = std::max(item.top, item.top + (item.height() - 2 * textHeight) / 2);
            // When two lines are taller than the row the top is clamped to the row: with a text
            // height of 20, (32-40)/2 = -4 gives item.top.
            canvas.textOut(textLeft, top, entry.element->getName(), *font);
            canvas.textOut(textLeft, top + textHeight, entry.element->getDescription(), *font);
        }
    }
    canvas.setBackgroundMode(savedMode);
    canvas.setTextColor(savedText);
}

// An unknown picture number draws nothing.
void SelectTargetForm::drawPicture(Canvas &canvas, int32_t picture, Point at) {
    const int32_t x = at.x;
    const int32_t y = at.y;
    switch (picture) {
    case kIconVisible: {
        // An open eye.
        canvas.selectPen(platform::Pen::solid(0x000000));
        canvas.selectBrush(platform::Brush::solid(0xFFFFFF));
        canvas.ellipse(Rect{x + 4, y + 10, x + 28, y + 23});
        canvas.selectBrush(platform::Brush::solid(0x000000));
        canvas.ellipse(Rect{x + 12, y + 12, x + 21, y + 21});
        // Each restore undoes one of the two brush selections above.
        canvas.restoreBrush();
        canvas.restoreBrush();
        canvas.restorePen();
        break;
    }
    case kIconHidden: {
        // A red bar struck through the eye.
        canvas.selectPen(platform::Pen::solid(platform::rgb(0xD0, 0, 0), 3));
        line(canvas, x + 5, y + 5, x + 27, y + 27);
        canvas.restorePen();
        break;
    }
    case kIconBranch:
    case kIconLastBranch: {
        // The tree's line: down through the whole row for a branch, to the middle for the
        // last one, and across to the thumbnail.
        canvas.selectPen(platform::Pen::solid(platform::rgb(0x80, 0x80, 0x80)));
        // A branch's vertical line runs the full 32 pixels down into the next row; the last branch
        // stops at 16, making an L shape.
        line(canvas, x + 16, y, x + 16, picture == kIconBranch ? y + kIconSize : y + 16);
        line(canvas, x + 16, y + 16, x + kIconSize, y + 16);
        canvas.restorePen();
        break;
    }
    case kIconScene: {
        // A strip of film: a dark frame with a row of holes along each edge.
        canvas.fillRect(Rect{x + 3, y + 6, x + 29, y + 27},
                        platform::Brush::solid(platform::rgb(0x30, 0x30, 0x30)));
        canvas.fillRect(Rect{x + 7, y + 11, x + 25, y + 22},
                        platform::Brush::solid(platform::rgb(0x80, 0xB0, 0xE0)));
        // Holes start every 5 pixels from x+5 to x+25, which is five per edge, the last ending at
        // x+28, inside the frame's right side at x+29.
        for (int32_t hole = x + 5; hole < x + 27; hole += 5) {
            canvas.fillRect(Rect{hole, y + 7, hole + 3, y + 9}, platform::Brush::solid(0xFFFFFF));
            canvas.fillRect(Rect{hole, y + 24, hole + 3, y + 26}, platform::Brush::solid(0xFFFFFF));
        }
        break;
    }
    default:
        break;
    }
}
