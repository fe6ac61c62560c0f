#pragma once
// A sprite (DefineSprite): a timeline of its own, holding control tags only.
//
// Deferred mode keeps the ShowFrames of frames in which nothing changed from the timeline's end:
// a ShowFrame that follows another kind of tag is appended; a ShowFrame that follows a ShowFrame
// (or stands first) is only counted as pending; the next tag of another kind first appends the
// pending ShowFrames. close() drops what is still pending, then appends ShowFrame, a DoAction
// holding one PrevFrame and another ShowFrame, so that the sprite comes to rest on its last frame
// with a change. The same rules hold after a close.

#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfDefinitionTag.h"

#include <memory>
#include <vector>

class SwfSprite : public SwfDefinitionTag {
public:
    explicit SwfSprite(bool deferred = false) : deferShowFrames(deferred) {}

    void add(std::unique_ptr<SwfControlTag> tag);
    template <class T> T *add(std::unique_ptr<T> tag) {
        T *added = tag.get();
        add(std::unique_ptr<SwfControlTag>(std::move(tag)));
        return added;
    }
    void close();

    bool deferred() const { return deferShowFrames; }
    const std::vector<std::unique_ptr<SwfControlTag>> &tags() const { return list; }
    // ShowFrames appended so far (pending ones do not count).
    int frameCount() const;
    int pendingShowFrames() const { return pending; }

    SwfTagCode code() const override { return SwfTagCode::DefineSprite; }
    // Id, frame count, the tags and an End tag; pending ShowFrames are not written.
    void writeBody(SwfBitWriter &out) const override;

private:
    void append(std::unique_ptr<SwfControlTag> tag);

    bool deferShowFrames;
    std::vector<std::unique_ptr<SwfControlTag>> list;
    int pending = 0;
    bool lastWasShowFrame = true; // an empty timeline counts as just having shown a frame
};
