#pragma once
// The instant script: at its start time it does one thing once and leaves the active list.
// Its kind (ActionKind) says what: navigate to another scene or a URL, replace a text or the
// lines of a multi-line text, set a font style, switch an image name or an image-cycler prefix,
// drive an image cycler or an audio clip, reset an actor, switch trails, show or hide.
//
// Scene and URL navigation is not done by the model: the action records a request with the
// production manager, which the studio's simulator and the exporter act on. Nothing here opens
// a URL.
//
// The destination scene of a scene link is held by pointer while editing and stored as its
// index in the current production; resolveReferences turns the index back into the pointer
// after a design has been read.

#include "document/actions/ActionKind.h"
#include "document/media/IMediaDependency.h"
#include "document/scripts/TargetedScript.h"

#include <cstdint>
#include <string>
#include <vector>

class MultiLineTextActor;
class Scene;

class ActionScript : public TargetedScript, public IMediaDependency {
public:
    static constexpr int16_t classId = 1132;

    // Text and frame name empty, arguments 0, no destination; a "Set multiline text" action
    // gets its line holder (with the lines of a new multi-line text actor).
    explicit ActionScript(uint8_t kind);
    explicit ActionScript(ActionKind kind) : ActionScript(static_cast<uint8_t>(kind)) {}
    // Copies the design values, the destination and the held lines; belongs to no trigger.
    ActionScript(const ActionScript &other);
    explicit ActionScript(ObjInputStream &in) : TargetedScript(in) {}
    // Destroys the line holder.
    ~ActionScript() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getDescription() const override;
    uint8_t getKind() const override { return kind; }
    // The base answer; a scene link also uses its destination scene (so asked with null it
    // finds the scene links without a destination).
    bool usesActor(const Actor *actor, bool excludeOwner) const override;
    // Scene links bind their stored index to a scene of the current production (repairing an
    // invalid index with a warning); a trails action without a target takes the enclosing scene.
    void resolveReferences() override;
    // No target: false. Before the start time: true. Otherwise performs the kind once: false.
    bool advanceTo(int32_t t) override;

    // Image (41), cycler prefix (51) and audio (61) actions name a media file.
    void listMedia(DependencyLister &lister) const override;

    // The kind part of the record (after the kind byte).
    virtual void readActionPart(ObjInputStream &in);
    virtual void writeActionPart(ObjOutputStream &out) const;
    // Re-binds the destination by its present index, when it is still a scene of the production.
    virtual void refreshDestinationScene();
    virtual uint8_t getFontStyle() const { return static_cast<uint8_t>(byteArgument); }
    virtual void setFontStyle(uint8_t bits) { byteArgument = static_cast<int8_t>(bits); }
    // In ms; stored in units of 10 ms.
    virtual int32_t getRewindTime() const { return shortArgument * 10; }
    virtual void setRewindTime(int32_t ms);
    // -1 without a destination, or when it is not a scene of the current production.
    virtual int32_t getDestinationSceneIndex() const;
    // Binds the destination to the scene at the index; an index outside the scene list is
    // redirected to the first scene with a warning.
    virtual void setDestinationSceneIndex(int32_t index);
    virtual uint8_t getActionKind() const { return kind; }
    // A "Set multiline text" action gets its line holder when it has none.
    virtual void setActionKind(uint8_t value);
    virtual const std::string &getUrl() const { return text; }
    virtual void setUrl(const std::string &url) { text = url; }
    virtual const std::string &getFrameName() const { return frameName; }
    virtual void setFrameName(const std::string &name) { frameName = name; }
    virtual const std::string &getText() const { return text; }
    virtual void setText(const std::string &value) { text = value; }
    virtual const std::string &getImageName() const { return text; }
    virtual const std::string &getMediaName() const { return text; }
    virtual void setFrameStep(int8_t step) { byteArgument = step; }
    virtual int8_t getFrameStep() const { return byteArgument; }
    virtual void setPlayState(int8_t state) { byteArgument = state; }
    virtual int8_t getPlayState() const { return byteArgument; }
    virtual void setSwitch(bool on) { byteArgument = on ? 1 : 0; }
    virtual bool getSwitch() const { return byteArgument != 0; }

    Scene *getDestinationScene() const { return destinationScene; }
    void setDestinationScene(Scene *scene) { destinationScene = scene; }
    int8_t getByteArgument() const { return byteArgument; }
    void setByteArgument(int8_t value) { byteArgument = value; }
    int16_t getShortArgument() const { return shortArgument; }
    void setShortArgument(int16_t value) { shortArgument = value; }
    // The lines a "Set multiline text" action sets (empty without a line holder).
    std::vector<std::string> getLines() const;
    // Makes the line holder when there is none.
    void setLines(const std::vector<std::string> &lines);
    MultiLineTextActor *getLineHolder() const { return lineHolder; }

private:
    void makeLineHolder();
    void destroyLineHolder();
    void perform();

    uint8_t kind = 0;
    int8_t byteArgument = 0;   // play state, switch, frame number or step, font style bits
    int16_t shortArgument = 0; // scene index as stored (kind 1), rewind time in 10 ms (kind 4)
    std::string text;          // URL, text, font name, image name, prefix or audio name
    std::string frameName;     // the target window of a URL opened in a frame
    Scene *destinationScene = nullptr;        // not owned
    MultiLineTextActor *lineHolder = nullptr; // owned; kind 32 only
};
