#pragma once
// Either an image cycler, a numbered sequence of image files shown one after another for a
// fixed time each (stopped, looping or played once), or an audio clip with a play state; the
// kind is fixed when the actor is made. Frame i of a cycler is the file named by the prefix,
// i in decimal, a period and the extension ("pics/spin" and "gif" give "pics/spin0.gif").
// Names are paths normally relative to the design's folder (see MediaPath.h).
//
// Times are milliseconds of play time.

#include "document/elements/Actor.h"
#include "document/media/IMediaDependency.h"

#include <string>

// "stop", "loop", "single play"; "unknown state" for any other value.
std::string playStateName(int state);

class MediaActor : public Actor, public IMediaDependency {
public:
    static constexpr int16_t classId = 1108;
    // Values of the play state.
    static constexpr int8_t kStop = 0;
    static constexpr int8_t kLoop = 1;
    static constexpr int8_t kSinglePlay = 2;
    // Instant actions a cycler takes: set prefix, go to frame, cycler state, step frames.
    static constexpr int kSetPrefixAction = 51;
    static constexpr int kStepFramesAction = 54;
    // Instant actions an audio clip takes: set audio name, audio state.
    static constexpr int kSetAudioAction = 61;
    static constexpr int kAudioStateAction = 63;
    // Larger frame counts in a file are refused: each frame is a file of its own.
    static constexpr int32_t kMaxFrameCount = 100000;

    // Initial state single play, then a reset. Audio clips are made with an empty extension,
    // no frames and frame duration 0; their name carries the sound file's own extension.
    MediaActor(const std::string &name, const std::string &extension, int32_t frameCount,
               int32_t frameDuration, bool scaleToFit, int16_t x, int16_t y, int16_t width,
               int16_t height, bool audio);
    explicit MediaActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Audio: "Audio name.ext"; cycler: "Image Cycler  " + the actor's text + " prefix: ..
    // ext: ..", both with the play-time name.
    std::string getDescription() const override;
    // The actor's reset, then the designed name, the initial state, frame 0 and frame time 0.
    void resetPlayState() override;
    // Cycler: the actor's kinds and actions 51 to 54. Audio: no continuous script; of the
    // instant ones only 61 and 63.
    bool acceptsScript(bool continuous, int kind) override;
    // No entries of its own; those of the actor stay.
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // A cycler that plays steps at most one frame, then the running scripts play.
    void advanceTo(int32_t timeMs) override;

    // Moves the frame by delta: at or past the count it becomes 0, below 0 the last frame.
    // Returns the new frame.
    virtual int32_t stepFrame(int32_t delta);
    // Unchecked: a frame outside the sequence is wrapped to 0 by the next step while playing.
    virtual void setFrame(int32_t frame);
    virtual void setPlayState(int8_t state);
    virtual int8_t getPlayState() const;

    // An "Audio:" or "Image Cycler:" line with the designed name.
    void listMedia(DependencyLister &lister) const override;

    bool isAudio() const { return audio != 0; }
    const std::string &getMediaName() const { return mediaName; }
    void setMediaName(const std::string &name);
    // The prefix or sound file used at play time.
    const std::string &getCurrentMediaName() const { return currentMediaName; }
    void setCurrentMediaName(const std::string &name);
    const std::string &getExtension() const { return extension; }
    void setExtension(const std::string &ext);
    int32_t getFrameCount() const { return frameCount; }
    void setFrameCount(int32_t count);
    int32_t getCurrentFrame() const { return currentFrame; }
    int32_t getFrameDuration() const { return frameDuration; }
    void setFrameDuration(int32_t durationMs);
    bool isScaledToFit() const { return scaleToFit != 0; }
    void setScaleToFit(bool scale);
    int8_t getInitialState() const { return initialState; }
    void setInitialState(int8_t state);
    int32_t getLastFrameTime() const { return lastFrameTime; }
    // The file of frame i with the play-time prefix.
    std::string frameFileName(int32_t frame) const;

private:
    std::string currentMediaName;
    std::string mediaName;
    int32_t currentFrame = 0;
    int32_t frameCount = 0;
    std::string extension;
    int32_t lastFrameTime = 0;
    uint8_t scaleToFit = 0;
    int32_t frameDuration = 0;
    int8_t playState = kSinglePlay;
    int8_t initialState = kSinglePlay;
    uint8_t audio = 0;
};
