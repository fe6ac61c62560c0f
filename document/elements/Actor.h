#pragma once
// A design element with a place on the stage: a design rectangle in its container, initial
// attributes (intensity, shadow, jitter, rotation, shown) and their play-time copies, and the
// play-time position and size that paths move. Runs the time model on the element side:
// advanceTo plays the active list, resetPlayState brings the play-time copies back.
//
// Units: design positions and sizes are 16-bit pixels relative to the container; play-time
// position and size are reals; intensity runs 0 to 10000 (opaque); shadow and jitter are
// percent of the actor's height; rotation is in degrees, and the play-time rotation is an
// offset added to the initial one (0 after every reset).

#include "document/elements/DesignElement.h"
#include "document/elements/EditMode.h"

#include <cstdint>

class ActorContainer;
class PathScript;
class Scene;

class Actor : public DesignElement {
public:
    static constexpr int16_t classId = 1100;
    // Property numbers of this class.
    static constexpr int kXProperty = 1;
    static constexpr int kYProperty = 2;
    static constexpr int kWidthProperty = 3;
    static constexpr int kHeightProperty = 4;
    // What an attribute read answers for a kind the actor does not have.
    static constexpr int16_t kUnknownAttributeValue = 5000;

    // Edit modes of setPosition and setSize.
    static constexpr int kRecordChange = editmode::kRecordChange;
    static constexpr int kSubtract = editmode::kSubtract;
    static constexpr int kAdd = editmode::kAdd;
    static constexpr int kSetQuietly = editmode::kSetQuietly;

    Actor(int16_t x, int16_t y, int16_t width, int16_t height);
    // The element part as DesignElement's copy (name only); every other member, the container
    // pointer included, is copied. Used by clone.
    Actor(const Actor &other);
    explicit Actor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "'name' x: .. y: .. w: .. h: .." with the play-time position and size.
    std::string getDescription() const override;
    void resetPlayState() override;
    bool acceptsScript(bool continuous, int kind) override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;

    // A new copy of the same kind, or null for kinds that cannot be copied.
    virtual Actor *clone() const;
    virtual void setColor(uint32_t color);
    virtual void setContainer(ActorContainer *container);
    virtual ActorContainer *getContainer() const;
    // The first scene going up from the container; null when none.
    virtual Scene *getScene() const;
    // Whether a script of this actor's triggers uses the actor; with detach, every such
    // script lets go of it instead (and the answer is false).
    virtual bool hasScriptUsing(Actor *actor, bool excludeSelf, bool detach);
    // Plays every script of the active list at timeMs; finished ones leave the list.
    virtual void advanceTo(int32_t timeMs);
    // The design rectangle; with withPath united with the path extent under Start of Scene.
    virtual ModelRect getBounds(bool withPath);
    virtual bool containsActor(Actor *actor, uint32_t *index);
    virtual void setCurrentAttribute(int kind, int16_t value);
    virtual int16_t getCurrentAttribute(int kind) const;
    virtual void setInitialAttribute(int kind, int16_t value);
    virtual int16_t getInitialAttribute(int kind) const;
    virtual void getCurrentPositionInt(int32_t &x, int32_t &y) const;
    // The play-time position without jitter, rounded as getCurrentPositionInt: where a path
    // step starts from.
    void getUnjitteredPositionInt(int32_t &x, int32_t &y) const;
    // The play-time position, jittered while the model is played.
    virtual void getCurrentPosition(float &x, float &y) const;
    virtual void getAbsoluteCurrentPosition(float &x, float &y) const;
    virtual void setCurrentPosition(float x, float y);
    // Moves the play-time position (no jitter involved): a container whose origin moved.
    void moveCurrentPosition(float dx, float dy);
    virtual void getCurrentSizeInt(int32_t &width, int32_t &height) const;
    virtual void getCurrentSize(float &width, float &height) const;
    virtual void setCurrentSize(float width, float height);
    virtual PathScript *findPathScript(TriggerEvent event);
    virtual void getPosition(int16_t &x, int16_t &y) const;
    virtual void getAbsolutePosition(int16_t &x, int16_t &y) const;
    virtual void getSize(int16_t &width, int16_t &height) const;
    // Mode as the constants above; values are kept in 16 bits. Ends with Subject::changed.
    virtual void setPosition(int32_t x, int32_t y, int mode);
    virtual void setSize(int32_t width, int32_t height, int mode);
    virtual int16_t getInitialIntensity() const;
    virtual void setInitialIntensity(int16_t value);
    virtual uint8_t getInitialShadow() const;
    virtual void setInitialShadow(uint8_t value);
    virtual uint8_t getInitialJitter() const;
    virtual void setInitialJitter(uint8_t value);
    virtual int16_t getInitialRotation() const;
    virtual void setInitialRotation(int16_t value);
    virtual bool isInitiallyShown() const;
    virtual void setInitiallyShown(bool value);
    virtual void setFontStyle(uint8_t styleBits);
    virtual bool isSame(const Actor *actor) const;

    // Play-time values read by the stage icons.
    int16_t getCurrentIntensity() const { return currentIntensity; }
    uint8_t getCurrentShadow() const { return currentShadow; }
    uint8_t getCurrentJitter() const { return currentJitter; }
    int16_t getCurrentRotation() const { return currentRotation; }
    bool isCurrentlyShown() const { return currentShown; }

protected:
    // Design values.
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t initialIntensity = 10000;
    uint8_t initialShadow = 0;
    uint8_t initialJitter = 0;
    int16_t initialRotation = 0;
    bool initiallyShown = true;
    ActorContainer *container = nullptr; // not owned

    // Play-time values.
    float currentX = 0;
    float currentY = 0;
    float currentWidth = 0;
    float currentHeight = 0;
    int16_t currentIntensity = 10000;
    uint8_t currentShadow = 0;
    uint8_t currentJitter = 0;
    int16_t currentRotation = 0;
    bool currentShown = true;
};

// Reads one object reference and keeps it only when the object is an actor; null otherwise.
Actor *readActorRef(ObjInputStream &in);
// Writes the actor's reference, or a null record.
void writeActorRef(ObjOutputStream &out, const Actor *actor);
