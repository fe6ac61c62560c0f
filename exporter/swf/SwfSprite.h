#pragma once
// A sprite (DefineSprite): a timeline of its own, holding control tags only. Each tag becomes
// bytes the moment it is added (the tag object is let go), so a timeline of many frames holds
// no more than the bytes it will write.
//
// Deferred mode keeps the ShowFrames of frames in which nothing changed from the timeline's end:
// a ShowFrame that follows another kind of tag is appended; a ShowFrame that follows a ShowFrame
// (or stands first) is only counted as pending; the next tag of another kind first appends the
// pending ShowFrames. close() drops what is still pending, then appends ShowFrame, a DoAction
// holding one PrevFrame and another ShowFrame, so that the sprite comes to rest on its last frame
// with a change. The same rules hold after a close.

#include "exporter/swf/SwfByteChunks.h"
#include "exporter/swf/SwfControlTag.h"
#include "exporter/swf/SwfDefinitionTag.h"

#include <memory>
#include <vector>

class SwfSprite : public SwfDefinitionTag {
public:
    // A sprite's frame count is a 16-bit field of the movie.
    static constexpr int kMaxFrames = 65535;
    // Frames that close() may append.
    static constexpr int kClosingFrames = 2;

    explicit SwfSprite(bool deferred = false) : deferShowFrames(deferred) {}

    // Writes the tag into the timeline. A tag that cannot be written throws (SwfException) and
    // leaves the timeline as it was.
    void add(std::unique_ptr<SwfControlTag> tag);
    void close();

    bool deferred() const { return deferShowFrames; }
    // The tags appended so far, as written (pending ShowFrames and the End tag not included).
    const SwfByteChunks &timeline() const { return recorded; }
    // ShowFrames appended so far (pending ones do not count).
    int frameCount() const { return frames; }
    int pendingShowFrames() const { return pending; }

    SwfTagCode code() const override { return SwfTagCode::DefineSprite; }
    // Header, id, frame count, the timeline and an End tag; the timeline's bytes go to the writer
    // as they are, chunk by chunk.
    void write(SwfBitWriter &out) const override;
    void writeBody(SwfBitWriter &out) const override;

private:
    void append(const SwfControlTag &tag);
    void appendShowFrame();

    bool deferShowFrames;
    SwfByteChunks recorded;
    int frames = 0;
    int pending = 0;
    bool lastWasShowFrame = true; // an empty timeline counts as just having shown a frame
};
