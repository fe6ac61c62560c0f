#pragma once
// What the target selection dialog shows and does, without a window. One dialog serves three
// purposes (choosing the actor whose event triggers an action, choosing the current actor of
// the stage manager, choosing the actor an action acts on); all three list the current scene,
// its layers and each layer's actors as an indented tree and keep one chosen element.
//
// Invariants: the scene is entry 0 whenever it is listed, at depth 0; its layers are at depth
// 1 and a layer's actors at depth 2. Only layers are walked into: a group, menu, banner or
// effect actor is one entry and its members are never listed. The chosen element is null or
// an element of the list; it changes only through `choose`, which refuses, in the target mode
// with an action, an element that cannot be that action's target.

#include "platform/Geometry.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AbstractScript;
class ActorContainer;
class DesignElement;
class Scene;

namespace platform {
class Canvas;
}

enum class SelectTargetMode : int32_t {
    TriggerActor = 0, // the actor whose event starts an action
    StageManager = 1, // the current actor of the stage and the sequencer
    TargetActor = 2,  // the actor an action acts on
};

class SelectTargetForm {
public:
    // Control ids of the dialog.
    static constexpr int32_t kIdShowAll = 101;
    static constexpr int32_t kIdList = 102;
    static constexpr int32_t kIdShow = 103;
    static constexpr int32_t kIdHide = 104;
    static constexpr int32_t kIdHideAll = 105;
    static constexpr int32_t kIdProperties = 106;
    static constexpr int32_t kIdPrompt = 107;

    // The list's measures, pixels.
    static constexpr int32_t kItemHeight = 32;
    static constexpr int32_t kItemWidth = 2400;
    static constexpr int32_t kHorizontalExtent = 1200;
    static constexpr int32_t kMargin = 3;
    static constexpr int32_t kVisibilityWidth = 32;
    static constexpr int32_t kThumbnailWidth = 50;
    static constexpr int32_t kIndent = 50;
    static constexpr int32_t kConnectorOffset = 40;

    // The pictures an entry is drawn with (all 32 x 32 pixels, drawn in code).
    static constexpr int32_t kIconVisible = 1005;
    static constexpr int32_t kIconHidden = 1006;
    static constexpr int32_t kIconBranch = 1008;
    static constexpr int32_t kIconLastBranch = 1009;
    static constexpr int32_t kIconScene = 1010;
    static constexpr int32_t kIconSize = 32;

    struct Entry {
        DesignElement *element = nullptr;
        int16_t depth = 0;
    };

    static std::string captionFor(SelectTargetMode mode);
    static std::string promptFor(SelectTargetMode mode);

    // Lists the scene (none: an empty list) for the mode; `current` is the element chosen so
    // far (may be null or not listed) and `script` the action whose trigger or target is
    // chosen (null in the stage manager).
    SelectTargetForm(Scene *scene, DesignElement *current, SelectTargetMode mode,
                     AbstractScript *script);

    SelectTargetMode mode() const { return formMode; }
    Scene *scene() const { return currentScene; }
    const std::vector<Entry> &entries() const { return list; }
    // The entry of the chosen element, -1 when it is not listed (or there is none).
    int selectedIndex() const;
    DesignElement *selection() const { return chosen; }

    // Whether the element may be chosen: in the target mode with an action only an element
    // that accepts the action; otherwise any.
    bool accepts(const DesignElement *element) const;
    // The user selected entry `index` of the list. Answers the refusal to show when the
    // element is not accepted; the chosen element stays as it was then, and the list should
    // show `selectedIndex()` again.
    std::optional<platform::MessageRequest> choose(int index);

    // Show (on) or Hide: the element of entry `index` (-1 for none) is made visible or hidden
    // at once. Answers the message to show when there is no element or it is the scene, and
    // changes nothing then.
    std::optional<platform::MessageRequest> showEntry(int index, bool on);
    // Show all (on) or Hide All: every direct child of the scene (its layers, which pass the
    // flag on to their members).
    void showAll(bool on);

    // The tree connector drawn before entry `index`: kIconBranch when the next entry has the
    // same depth, kIconLastBranch otherwise; 0 for depth 0 (and an index outside the list).
    int32_t connectorAt(int index) const;

    // The rectangle of entry `index` in the list's own coordinates (before scrolling).
    static platform::Rect itemRect(int index);
    // The thumbnail box of an entry at that depth within its item rectangle.
    static platform::Rect thumbnailBox(const platform::Rect &item, int depth);
    // Paints entry `index` into `item`: background, visibility, connector, thumbnail, texts.
    void paintEntry(platform::Canvas &canvas, const platform::Rect &item, int index,
                    bool selected) const;
    // Draws one of the pictures with its top-left corner at `at`.
    static void drawPicture(platform::Canvas &canvas, int32_t picture, platform::Point at);

private:
    void addEntry(DesignElement *element);
    void walk(ActorContainer *container);

    Scene *currentScene;
    SelectTargetMode formMode;
    AbstractScript *script;
    DesignElement *chosen;
    std::vector<Entry> list;
    // The depth the next listed entry takes while the list is filled.
    int16_t depthCounter = 0;
};
