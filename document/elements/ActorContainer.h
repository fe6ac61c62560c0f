#pragma once
// An actor that owns child actors, in drawing order (index 0 at the back, the last on top). It
// passes the model-wide operations (play state, triggers, visibility, locking, visiting, time)
// down to its children and, for the kinds whose bounds follow their children, keeps its own
// rectangle equal to their union.
//
// A child's design position is relative to its container. Refitting the rectangle moves the
// container's origin and moves every child's relative position the other way, so the children
// keep their place on the stage. Callers that insert several children whose positions are
// relative to the current origin bracket the inserts with holdBoundsUpdate, so the rectangle is
// refitted once, after the last of them.

#include "document/elements/Actor.h"

#include <cstdint>
#include <vector>

class PathScript;

class ActorContainer : public Actor {
public:
    static constexpr int16_t classId = 1135;

    ActorContainer(int16_t x, int16_t y, int16_t width, int16_t height);
    // The actor part of the other container, then a clone of each of its children.
    ActorContainer(const ActorContainer &other);
    explicit ActorContainer(ObjInputStream &in);
    // Destroys the children, first to last.
    ~ActorContainer() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void resetPlayState() override;
    bool accept(ModelVisitor &visitor) override;
    void activateTrigger(TriggerEvent event) override;
    void relinkScripts() override;
    void deleteAllScripts() override;
    void setVisible(bool on) override;
    void setLocked(bool on) override;
    void setColor(uint32_t color) override;
    bool hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) override;
    void advanceTo(int32_t timeMs) override;
    bool containsActor(Actor *actor, uint32_t *index) override;

    // Appends a clone of each of the other container's children (to a container being made).
    virtual void copyChildren(const ActorContainer &other);
    // begin opens a hold on refitting the bounds; closing the last hold refits once.
    virtual void holdBoundsUpdate(bool begin);
    // Inserts at index; an index above the child count (compared unsigned) appends.
    virtual void insertChild(Actor *actor, uint32_t index);
    virtual void appendChild(Actor *actor);
    // Takes a direct child out (not deleted) and makes its position absolute. With ask, a box
    // asks first when scripts of the production use the actor. False when the actor is not a
    // child or the user declined; nothing is changed then.
    virtual bool removeChild(Actor *actor, bool ask);
    // Takes a direct child out to move it into another container: as removeChild without
    // asking, except that the scripts using the actor keep it as their target (it lives on).
    // The undo history is dropped. False when the actor is not a child.
    bool takeOutChild(Actor *actor);
    // Removes the actor without asking, deletes its scripts and destroys it. Scripts of the
    // production that target one of its members (when it is a container) let go of them too.
    virtual bool deleteChild(Actor *actor);
    // Sets the rectangle to the union of the children; true when it changed.
    virtual bool fitBoundsToChildren();
    virtual bool boundsFollowChildren();
    // Whether the container owns the actor: one of its children, or (for kinds that keep
    // actors of their own outside the child list) one of those.
    virtual bool ownsChild(const Actor *actor) const;

    // The path steps whose target is a direct child, each once: those of any element of the tree
    // the container lies in and, in the current production, of any element of it. Their
    // waypoints are relative to this container, as the children's positions are.
    std::vector<PathScript *> childPaths();

    // Destroys every child and empties the list; each child leaves the list before it ends.
    void destroyChildren();
    // Moves a direct child to another place in the drawing order (an index past the end means
    // the end), quietly: no notice, no refit. False when the actor is not a child.
    bool moveChild(Actor *actor, uint32_t index);

    const std::vector<Actor *> &getChildren() const { return children; }
    size_t getChildCount() const { return children.size(); }
    int16_t getBoundsHoldCount() const { return boundsHoldCount; }

protected:
    // Takes every child out of the list without ending any (a scene moving old-format actors
    // into its main layer).
    void releaseChildren();
    // Takes one direct child out of the list without ending it, asking anyone or touching the
    // production; it belongs to no container then. False when it is not a child.
    bool releaseChild(Actor *actor);
    // Adds a child read from a stream: the container becomes this, no notice, no refit.
    // Refused (false) for an actor that would make the tree a cycle or be owned twice (this
    // container, one above it or one whose child list is being read; a scene; an actor that
    // another container holds, but for a common layer shared between scenes).
    bool adoptReadChild(Actor *actor);
    // Reads one entry of the child list (an Actor ref) and adopts it. False when the entry is an
    // actor that was refused; it is left to the caller (the read's strays are ended later).
    bool readChild(ObjInputStream &in);

private:
    int16_t boundsHoldCount = 0;
    // Owned.
    std::vector<Actor *> children;
    // True while this container reads its child list: a child record that names the container
    // or one of its ancestors would make a cycle.
    bool readingChildren = false;
};
