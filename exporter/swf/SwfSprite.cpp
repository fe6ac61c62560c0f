#include "exporter/swf/SwfSprite.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfRange.h"
#include "exporter/swf/SwfShowFrame.h"

#include <algorithm>

void SwfSprite::add(std::unique_ptr<SwfControlTag> tag) {
    bool showFrame = tag->code() == SwfTagCode::ShowFrame;
    if (!deferShowFrames) {
        append(std::move(tag));
        return;
    }
    if (showFrame) {
        if (lastWasShowFrame)
            ++pending;
        else
            append(std::move(tag));
        lastWasShowFrame = true;
        return;
    }
    for (; pending > 0; --pending)
        append(std::make_unique<SwfShowFrame>());
    append(std::move(tag));
    lastWasShowFrame = false;
}

void SwfSprite::close() {
    pending = 0;
    append(std::make_unique<SwfShowFrame>());
    auto back = std::make_unique<SwfDoAction>();
    back->actions().prevFrame();
    append(std::move(back));
    append(std::make_unique<SwfShowFrame>());
    lastWasShowFrame = true;
}

int SwfSprite::frameCount() const {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const std::unique_ptr<SwfControlTag> &tag) {
            return tag->code() == SwfTagCode::ShowFrame;
        }));
}

void SwfSprite::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    out.writeU16(SwfRange::clampU16(frameCount(), "sprite frame count"));
    for (const auto &tag : list)
        tag->write(out);
    SwfTag::writeRecord(out, SwfTagCode::End, {}, false);
}

void SwfSprite::append(std::unique_ptr<SwfControlTag> tag) { list.push_back(std::move(tag)); }
