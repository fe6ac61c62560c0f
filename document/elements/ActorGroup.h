#pragma once
// Several actors held as one actor: a selection grouped on the stage, the actors of a menu
// item, the border of a menu item. Its bounds follow its children.

#include "document/elements/CompositeActor.h"

class ActorGroup : public CompositeActor {
public:
    static constexpr int16_t classId = 7115;

    // Empty, with the rectangle 0, 0, 32000 x 32000 until the first child fits it.
    ActorGroup();
    ActorGroup(int16_t x, int16_t y, int16_t width, int16_t height);
    explicit ActorGroup(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The name alone.
    std::string getDescription() const override;
    // Name, rectangle and attributes, and a clone of every child in the same order.
    Actor *clone() const override;
};
