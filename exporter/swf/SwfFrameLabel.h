/*
 * The label text is fixed at construction, and writeBody writes only that text. The tag therefore
 * names whichever frame it is placed in.
 */
#pragma once
// FrameLabel: names the current frame of its timeline.

#include "exporter/swf/SwfControlTag.h"

#include <string>

class SwfFrameLabel : public SwfControlTag {
public:
    explicit SwfFrameLabel(std::string label) : labelText(std::move(label)) {}

    const std::string &label() const { return labelText; }

    SwfTagCode code() const override { return SwfTagCode::FrameLabel; }
    void writeBody(SwfBitWriter &out) const override;

private:
    std::string labelText;
};
