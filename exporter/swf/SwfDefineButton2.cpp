/*
 * Records and conditions are kept in the order they were added. writeBody first writes the records
 * into a scratch writer so that their byte count is known before the action offset, which comes
 * ahead of them, is written. Each condition is likewise written to its own scratch writer, so its
 * size can go in front of it.
 */
#include "exporter/swf/SwfDefineButton2.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfRange.h"

void SwfDefineButton2::addRecord(const Record &record) {
    if (!record.hitTest && !record.down && !record.over && !record.up)
        throw SwfException("A button record shows in no state.");
    recordList.push_back(record);
}

SwfButtonCondition &SwfDefineButton2::addCondition() {
    conditionList.emplace_back();
    return conditionList.back();
}

void SwfDefineButton2::writeBody(SwfBitWriter &out) const {
    SwfBitWriter records;
    for (const Record &record : recordList) {
        // Four reserved bits and four state flags fill the first byte of each record.
        records.writeUnsignedBits(0, 4); // reserved
        records.writeFlag(record.hitTest);
        records.writeFlag(record.down);
        records.writeFlag(record.over);
        records.writeFlag(record.up);
        records.writeU16(record.characterId);
        records.writeU16(record.depth);
        record.matrix.write(records);
        record.colorTransform.write(records);
    }
    // The end byte is part of records.size(), so the offset computed below points past it.
    records.writeU8(uint8_t{0}); // end of records

    out.writeU16(characterId());
    out.writeUnsignedBits(0, 7); // reserved
    out.writeFlag(trackAsMenu);
    // The action offset counts from its own field to the first condition; 0 means none.
    const size_t offsetField = 2;
    // With no conditions the offset stays 0, even though records still follow.
    out.writeU16(conditionList.empty()
                     ? uint16_t{0}
                     : SwfRange::requireU16(static_cast<int64_t>(offsetField + records.size()),
                                            "button action offset"));
    out.writeBytes(records.bytes());
    for (size_t i = 0; i < conditionList.size(); ++i) {
        SwfBitWriter condition;
        conditionList[i].write(condition);
        // Each condition's size field counts to the next condition; the last one holds 0.
        bool last = i + 1 == conditionList.size();
        // A size of 2 + body skips the size field itself and the body, reaching the next size
        // field: a 12-byte condition gives 14. A value above 65535 is refused.
        out.writeU16(last ? uint16_t{0}
                          : SwfRange::requireU16(static_cast<int64_t>(2 + condition.size()),
                                                 "button condition size"));
        out.writeBytes(condition.bytes());
    }
}
