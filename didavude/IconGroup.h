#pragma once
// An icon that owns child icons laid out in its own local space: a child's rectangle is
// relative to the group's top-left corner, so children move with the group untouched. The
// group paints, hit-tests and rubber-band-selects through its children.
//
// Record (class 29105): the icon record, updateDepth (16-bit signed), then the children
// (container).

#include "didavude/Icon.h"
#include "util/HvVector.h"

class IconGroup : public Icon {
public:
    static constexpr int16_t classId = 29105;

    IconGroup(HvRoduzCore *roduz, IconGroup *parent);
    IconGroup(HvRoduzCore *roduz, const platform::Rect &rect, IconGroup *parent);
    explicit IconGroup(ObjInputStream &in);
    // Deletes the children, last first.
    ~IconGroup() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void sortChildren() override;
    void postLoad() override;
    Icon *hitTest(platform::Point point) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // Selecting first deselects every selected child; deselecting leaves the children alone.
    bool setSelect(bool on) override;
    Icon *selectIfInRect(const platform::Rect &r) override;
    void setActive(bool on) override;
    void dump(std::ostream &out, int level) const override;
    const char *className() const override { return "IconGroup"; }

    // Adds a child before index (-1 or past the end: appends).
    virtual void addChild(Icon *child, bool selectOnly = false, int32_t index = -1);
    // Through detachChildOfSubject when the child has a subject, else removeChild; "Not
    // detached" when the number of children did not change. Then recalcBounds.
    virtual void detachChild(Icon *child);
    // Invalidates, deselects, takes the child out, calls detached and deletes it. A child that
    // is not in this group is left alone.
    virtual void removeChild(Icon *child);
    virtual void destroyChildren();
    // Fits the rectangle to the children when fitsChildren; true when it changed.
    virtual bool recalcBounds();
    virtual bool fitsChildren() const { return false; }
    virtual void detachChildOfSubject(Subject *subject) {}
    // The group's top-left corner in roduz coordinates.
    virtual platform::Point getOrigin() const;
    virtual void setAutoSort(bool on) { autoSort = on; }
    // true opens one update level, false closes one; closing the last sorts when autoSort.
    virtual void beginUpdate(bool open);
    virtual void propagateRoduz(HvRoduzCore *core);
    virtual void setRoduzDeep(HvRoduzCore *core);
    // New children start active when true.
    virtual bool childrenActive() const { return true; }

    // Takes a child that is being deleted out of the list without touching it.
    void forgetChild(Icon *child) {
        if (childIcons)
            childIcons->remove(child);
    }
    HvVector<Icon *> *getChildIcons() const { return childIcons; }
    size_t childCount() const { return childIcons ? childIcons->size() : 0; }

protected:
    bool autoSort = false;
    int16_t updateDepth = 0;
    HvVector<Icon *> *childIcons = nullptr;
};
