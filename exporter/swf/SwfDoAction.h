#pragma once
// DoAction: action records that run when its frame is reached, then the end flag.

#include "exporter/swf/SwfActionList.h"
#include "exporter/swf/SwfControlTag.h"

class SwfDoAction : public SwfControlTag {
public:
    SwfDoAction() = default;
    explicit SwfDoAction(SwfActionList actions) : list(std::move(actions)) {}

    SwfActionList &actions() { return list; }
    const SwfActionList &actions() const { return list; }

    SwfTagCode code() const override { return SwfTagCode::DoAction; }
    void writeBody(SwfBitWriter &out) const override;

private:
    SwfActionList list;
};
