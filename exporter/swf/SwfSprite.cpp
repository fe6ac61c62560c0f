#include "exporter/swf/SwfSprite.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfRange.h"

namespace {

// A ShowFrame record: code 1, no body.
const uint8_t kShowFrameRecord[2] = {0x40, 0x00};
// An End record.
const uint8_t kEndRecord[2] = {0x00, 0x00};
// Id and frame count in front of the timeline.
const size_t kSpriteHead = 4;
// The length field of a short record header holds at most 62.
const uint32_t kShortLengthLimit = 0x3F;

// One scratch writer serves every sprite: a tag is written there, then copied to its timeline.
SwfBitWriter &scratch() {
    static SwfBitWriter writer;
    return writer;
}

} // namespace

void SwfSprite::add(std::unique_ptr<SwfControlTag> tag) {
    const bool showFrame = tag->code() == SwfTagCode::ShowFrame;
    if (!deferShowFrames) {
        if (showFrame)
            appendShowFrame();
        else
            append(*tag);
        return;
    }
    if (showFrame) {
        if (lastWasShowFrame)
            ++pending;
        else
            appendShowFrame();
        lastWasShowFrame = true;
        return;
    }
    // The tag is written first: one that fails leaves the pending ShowFrames pending.
    SwfBitWriter &out = scratch();
    out.reset();
    tag->write(out);
    for (; pending > 0; --pending)
        appendShowFrame();
    recorded.append(out.bytes());
    lastWasShowFrame = false;
}

void SwfSprite::close() {
    pending = 0;
    appendShowFrame();
    SwfDoAction back;
    back.actions().prevFrame();
    append(back);
    appendShowFrame();
    lastWasShowFrame = true;
}

void SwfSprite::write(SwfBitWriter &out) const {
    const size_t length = kSpriteHead + recorded.size() + sizeof kEndRecord;
    const auto checked = static_cast<uint32_t>(
        SwfRange::require(static_cast<int64_t>(length), 0, INT32_MAX, "tag length"));
    const auto codeBits = static_cast<uint16_t>(static_cast<uint16_t>(code()) << 6);
    if (checked < kShortLengthLimit) {
        out.writeU16(static_cast<uint16_t>(codeBits | checked));
    } else {
        out.writeU16(static_cast<uint16_t>(codeBits | kShortLengthLimit));
        out.writeU32(checked);
    }
    writeBody(out);
}

void SwfSprite::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    out.writeU16(SwfRange::clampU16(frameCount(), "sprite frame count"));
    for (const std::vector<uint8_t> &chunk : recorded.chunks())
        out.writeBytes(chunk);
    out.writeBytes(kEndRecord, sizeof kEndRecord);
}

void SwfSprite::append(const SwfControlTag &tag) {
    SwfBitWriter &out = scratch();
    out.reset();
    tag.write(out);
    recorded.append(out.bytes());
}

void SwfSprite::appendShowFrame() {
    recorded.append(kShowFrameRecord, sizeof kShowFrameRecord);
    ++frames;
}
