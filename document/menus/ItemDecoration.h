#pragma once
// How one kind of decoration draws every item of a menu: the room it needs beside an item's
// caption and, on a rebuild, the actor it makes for one item with the hover scripts that go with
// it. Decorations are persistent style records owned by one menu (or banner); they hold no
// items. A reader claims a decoration before keeping it: a record naming one that another owner
// took already is corrupt, and one that nobody claimed is ended after the read.
//
// Sides: 0 is the space left of the caption, 1 the caption itself, 2 the space right of it.

#include "document/effects/SingleOwner.h"
#include "model/LogFont.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>

class Actor;
class ActorGroup;

// What an item tells its decorations. Coordinates are relative to the item's group: (bx, by)
// is the top left corner of the item box inside the border, width and height the item box,
// textLeft and textRight the horizontal extent reserved for the caption and its side
// decorations.
struct ItemLayout {
    std::string caption;
    // The group that the hover scripts are added to (the item's group); may be null when only
    // the room is asked.
    ActorGroup *group = nullptr;
    // The menu's item height, in pixels.
    int32_t itemHeight = 18;
    // The menu's caption font (height in points).
    LogFont captionFont;
    int32_t bx = 0;
    int32_t textLeft = 0;
    int32_t textRight = 0;
    int32_t by = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class ItemDecoration : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 7117;

    // Pixels around captions and bullets, margin of the description box and of a menu's height.
    static constexpr int32_t menuMargin = 10;
    // Milliseconds of the colour change when the mouse enters an item.
    static constexpr int32_t hoverEnterTime = 250;
    // Milliseconds of the colour change when the mouse leaves an item; also when a menu's
    // description text is replaced.
    static constexpr int32_t hoverExitTime = 250;

    // Sides of space.
    static constexpr int kLeftSide = 0;
    static constexpr int kCaptionSide = 1;
    static constexpr int kRightSide = 2;

    ItemDecoration() = default;
    explicit ItemDecoration(ObjInputStream &in) : Pobject(in) {}
    // A copy belongs to nobody yet.
    ItemDecoration(const ItemDecoration &other) : Pobject(other) {}
    ItemDecoration &operator=(const ItemDecoration &) = delete;
    // Tells the read's tracker, which cannot watch an object that is no subject.
    ~ItemDecoration() override;

    int16_t getClassId() const override { return classId; }

    // The pixels the decoration needs for the item on the side.
    virtual int32_t space(const ItemLayout &item, int side) const = 0;
    // The decoration's actor for one item (not yet in any container), or null; scripts go to
    // the item's group.
    virtual Actor *build(const ItemLayout &item) = 0;
    virtual bool isSame(const ItemDecoration *other) const { return other == this; }
};

// A font height in points as pixels on a 96-dpi screen, rounded.
int32_t pointsToPixels(int32_t points);
