/*
 * Turns an audio clip's play-state changes into StartSound tags. define installs the movie's
 * shared DefineSound for the clip's WAV name, and each makePlaceObject compares the clip's state
 * with lastState.
 */
#include "exporter/media/AudioExporter.h"

#include "document/files/DesignPath.h"
#include "document/media/MediaActor.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineSound.h"
#include "exporter/swf/SwfStartSound.h"
#include "util/Paths.h"

AudioExporter::AudioExporter(Actor *element) : ElementExporter(element) {}

std::string AudioExporter::soundFileName(const std::string &mediaName) {
    std::string name = mediaName;
    normalizeSlashes(name, false);
    const DesignPath parts = DesignPath::split(name);
    return parts.directory + parts.name + ".wav";
}

void AudioExporter::define(int32_t depth) {
    auto *clip = static_cast<MediaActor *>(element);
    SwfDefineSound *sound = session().soundFor(soundFileName(clip->getCurrentMediaName()));
    installShared(sound, depth);
}

void AudioExporter::beginEventCapture() {
    lastState = kNoState;
    // The clip itself is also set to kNoState, so an event capture starts with no state change to
    // write.
    static_cast<MediaActor *>(element)->setPlayState(kNoState);
}

std::unique_ptr<SwfControlTag> AudioExporter::makePlaceObject(bool first) {
    if (first)
        lastState = MediaActor::kStop;
    // Without a sound, no tag is written and lastState keeps its value.
    if (!definitionTag)
        return nullptr;
    const int8_t state = static_cast<MediaActor *>(element)->getPlayState();
    if (state == lastState)
        return nullptr;
    lastState = state;
    SwfStartSound::SoundInfo info;
    if (state == MediaActor::kStop) {
        info.syncStop = true;
    } else {
        info.syncNoMultiple = true;
        // A clip started once has no loop count; a looping clip repeats kLoopCount times.
        if (state == MediaActor::kLoop)
            info.loopCount = kLoopCount;
    }
    return std::make_unique<SwfStartSound>(definitionTag->characterId(), info);
}
