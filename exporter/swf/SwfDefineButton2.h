#pragma once
// DefineButton2: button records (which character shows in which states, with placement and
// colour transform) and condition actions, in the order added.

#include "exporter/swf/SwfButtonCondition.h"
#include "exporter/swf/SwfColorTransform.h"
#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfMatrix.h"

#include <cstdint>
#include <vector>

class SwfDefineButton2 : public SwfDefinitionTag {
public:
    struct Record {
        bool hitTest = false;
        bool down = false;
        bool over = false;
        bool up = false;
        uint16_t characterId = 0;
        uint16_t depth = 0;
        SwfMatrix matrix;
        SwfColorTransform colorTransform;
    };

    explicit SwfDefineButton2(bool trackAsMenu = false) : trackAsMenu(trackAsMenu) {}

    bool trackAsMenu;

    // A record in no state would never show (SwfException).
    void addRecord(const Record &record);
    SwfButtonCondition &addCondition();

    const std::vector<Record> &records() const { return recordList; }
    const std::vector<SwfButtonCondition> &conditions() const { return conditionList; }

    SwfTagCode code() const override { return SwfTagCode::DefineButton2; }
    void writeBody(SwfBitWriter &out) const override;

private:
    std::vector<Record> recordList;
    std::vector<SwfButtonCondition> conditionList;
};
