#pragma once
// ShowFrame: ends the current frame of its timeline. No body.

#include "exporter/swf/SwfControlTag.h"

class SwfShowFrame : public SwfControlTag {
public:
    SwfTagCode code() const override { return SwfTagCode::ShowFrame; }
    void writeBody(SwfBitWriter &) const override {}
};
