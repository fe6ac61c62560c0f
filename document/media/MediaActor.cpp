#include "document/media/MediaActor.h"

#include "document/scripts/DependencyLister.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

namespace {

// Format versions that changed the media actor's record.
constexpr uint16_t kVersionWithAudio = 50;       // the audio flag and the initial state
constexpr uint16_t kVersionWithAudioStates = 86; // audio clips keep loop; before, only stop/play

} // namespace

std::string playStateName(int state) {
    switch (state) {
    case MediaActor::kStop:
        return "stop";
    case MediaActor::kLoop:
        return "loop";
    case MediaActor::kSinglePlay:
        return "single play";
    default:
        return "unknown state";
    }
}

MediaActor::MediaActor(const std::string &name, const std::string &extension, int32_t frameCount,
                       int32_t frameDuration, bool scaleToFit, int16_t x, int16_t y, int16_t width,
                       int16_t height, bool audio)
    : Actor(x, y, width, height), mediaName(name), frameCount(frameCount), extension(extension),
      scaleToFit(scaleToFit ? 1 : 0), frameDuration(frameDuration), audio(audio ? 1 : 0) {
    resetPlayState();
}

MediaActor::MediaActor(ObjInputStream &in) : Actor(in) {}

// Record of a media actor (after the actor's part), the same in every kind of stream:
//   isAudio                    uint8 (1/0)  since 50; below: 0 (image cycler)
//   mediaName                  string
//   frameCount                 int32        image cyclers only; 0 to kMaxFrameCount
//   extension                  string       image cyclers only
//   scaleToFit                 uint8 (1/0)  image cyclers only
//   frameDuration              int32        image cyclers only
//   initialState               int8         since 50; below: 1 (loop)
// Below 86 an audio clip whose initial state is not stop reads as single play. Play-time
// values (frame, frame time) are 0 after reading; an audio clip's extension is not stored.
void MediaActor::write(ObjOutputStream &out) const {
    Actor::write(out);
    out << uint8_t(audio ? 1 : 0);
    out.writeString(mediaName);
    if (!audio) {
        out << frameCount;
        out.writeString(extension);
        out << uint8_t(scaleToFit ? 1 : 0);
        out << frameDuration;
    }
    out << initialState;
}

void MediaActor::read(ObjInputStream &in) {
    Actor::read(in);
    const uint16_t version = in.getVersion();
    audio = 0;
    if (version >= kVersionWithAudio)
        in >> audio;
    if (!in.readString(mediaName))
        throw TrovException("MediaActor: bad media name");
    extension.clear();
    if (!audio) {
        in >> frameCount;
        if (frameCount < 0 || frameCount > kMaxFrameCount)
            throw TrovException("MediaActor: bad frame count");
        if (!in.readString(extension))
            throw TrovException("MediaActor: bad extension");
        in >> scaleToFit;
        in >> frameDuration;
    }
    initialState = kLoop;
    if (version >= kVersionWithAudio)
        in >> initialState;
    if (audio && version < kVersionWithAudioStates && initialState != kStop)
        initialState = kSinglePlay;
    currentFrame = 0;
    lastFrameTime = 0;
}

std::string MediaActor::getDescription() const {
    if (audio)
        return "Audio " + currentMediaName + "." + extension;
    return "Image Cycler  " + Actor::getDescription() + " prefix: " + currentMediaName +
           " ext: " + extension;
}

void MediaActor::resetPlayState() {
    Actor::resetPlayState();
    currentMediaName = mediaName;
    playState = initialState;
    currentFrame = 0;
    lastFrameTime = 0;
}

bool MediaActor::acceptsScript(bool continuous, int kind) {
    if (audio)
        return !continuous && (kind == kSetAudioAction || kind == kAudioStateAction);
    if (!continuous && kind >= kSetPrefixAction && kind <= kStepFramesAction)
        return true;
    return Actor::acceptsScript(continuous, kind);
}

void MediaActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    Actor::getProperties(list, unused);
}

void MediaActor::applyProperty(AbstractProperty *property) { Actor::applyProperty(property); }

void MediaActor::advanceTo(int32_t timeMs) {
    if (!audio) {
        if ((playState == kLoop || playState == kSinglePlay) &&
            int64_t(timeMs) - lastFrameTime >= frameDuration) {
            ++currentFrame;
            lastFrameTime = timeMs;
        }
        // A frame set from outside the sequence (go-to-frame actions are unchecked) wraps too.
        if (currentFrame >= frameCount || currentFrame < 0) {
            currentFrame = 0;
            if (playState == kSinglePlay)
                playState = kStop;
        }
    }
    Actor::advanceTo(timeMs);
}

int32_t MediaActor::stepFrame(int32_t delta) {
    const int64_t frame = int64_t(currentFrame) + delta;
    if (frame >= frameCount)
        currentFrame = 0;
    else if (frame < 0)
        currentFrame = frameCount > 0 ? frameCount - 1 : 0;
    else
        currentFrame = int32_t(frame);
    return currentFrame;
}

void MediaActor::setFrame(int32_t frame) { currentFrame = frame; }

void MediaActor::setPlayState(int8_t state) { playState = state; }

int8_t MediaActor::getPlayState() const { return playState; }

void MediaActor::listMedia(DependencyLister &lister) const {
    if (audio)
        lister.addAudio(mediaName, extension);
    else
        lister.addImageCycler(mediaName, extension, frameCount);
}

void MediaActor::setMediaName(const std::string &name) {
    mediaName = name;
    changed();
}

void MediaActor::setCurrentMediaName(const std::string &name) { currentMediaName = name; }

void MediaActor::setExtension(const std::string &ext) {
    extension = ext;
    changed();
}

void MediaActor::setFrameCount(int32_t count) {
    frameCount = count;
    changed();
}

void MediaActor::setFrameDuration(int32_t durationMs) {
    frameDuration = durationMs;
    changed();
}

void MediaActor::setScaleToFit(bool scale) {
    scaleToFit = scale ? 1 : 0;
    changed();
}

void MediaActor::setInitialState(int8_t state) {
    initialState = state;
    changed();
}

std::string MediaActor::frameFileName(int32_t frame) const {
    return currentMediaName + std::to_string(frame) + "." + extension;
}
