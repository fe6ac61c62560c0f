/*
 * Builds action records one at a time. Each builder encodes its payload into a scratch
 * SwfBitWriter, checks that it fits a 16-bit length, and appends the code and bytes to the list.
 * byteSize and write walk the list with the same rule. A code below 0x80 takes one byte; from 0x80
 * up it takes a three-byte header plus its payload. So byteSize matches what write emits.
 */
#include "exporter/swf/SwfActionList.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

namespace {
// Type tag of a string value in a Push payload.
const uint8_t kPushString = 0;

// Codes from 0x80 up carry a 16-bit length and payload.
bool hasLength(SwfActionCode code) { return static_cast<uint8_t>(code) >= 0x80; }
} // namespace

SwfActionList &SwfActionList::push(const std::string &value) {
    SwfBitWriter payload;
    payload.writeU8(kPushString);
    payload.writeString(value);
    // writeString adds a terminating zero, so push("ab") has payload 0, 'a', 'b', 0 and a record
    // of 7 bytes.
    return withPayload(SwfActionCode::Push, payload.bytes());
}

SwfActionList &SwfActionList::gotoFrame2(bool play) {
    SwfBitWriter payload;
    // Six reserved bits and the two flags fill exactly one byte.
    payload.writeUnsignedBits(0, 6); // reserved
    payload.writeFlag(false);        // no scene bias
    payload.writeFlag(play);
    return withPayload(SwfActionCode::GotoFrame2, payload.bytes());
}

SwfActionList &SwfActionList::setTarget(const std::string &name) {
    SwfBitWriter payload;
    payload.writeString(name);
    return withPayload(SwfActionCode::SetTarget, payload.bytes());
}

SwfActionList &SwfActionList::setTarget2() { return simple(SwfActionCode::SetTarget2); }

SwfActionList &SwfActionList::getUrl(const std::string &url, const std::string &window) {
    SwfBitWriter payload;
    payload.writeString(url);
    payload.writeString(window);
    return withPayload(SwfActionCode::GetUrl, payload.bytes());
}

SwfActionList &SwfActionList::branchIf(int32_t byteOffset) {
    SwfBitWriter payload;
    // An offset outside the 16-bit range is refused here, before any record is added.
    payload.writeS16(SwfRange::requireS16(byteOffset, "If branch offset"));
    return withPayload(SwfActionCode::If, payload.bytes());
}

SwfActionList &SwfActionList::waitForFrame2(int32_t skipCount) {
    SwfBitWriter payload;
    // The skip count must fit one byte.
    payload.writeU8(SwfRange::requireU8(skipCount, "WaitForFrame2 skip count"));
    return withPayload(SwfActionCode::WaitForFrame2, payload.bytes());
}

SwfActionList &SwfActionList::getVariable() { return simple(SwfActionCode::GetVariable); }
SwfActionList &SwfActionList::setVariable() { return simple(SwfActionCode::SetVariable); }
SwfActionList &SwfActionList::setProperty() { return simple(SwfActionCode::SetProperty); }
SwfActionList &SwfActionList::callFunction() { return simple(SwfActionCode::CallFunction); }
SwfActionList &SwfActionList::add() { return simple(SwfActionCode::Add); }
SwfActionList &SwfActionList::multiply() { return simple(SwfActionCode::Multiply); }
SwfActionList &SwfActionList::divide() { return simple(SwfActionCode::Divide); }
SwfActionList &SwfActionList::equals() { return simple(SwfActionCode::Equals); }
SwfActionList &SwfActionList::stringEquals() { return simple(SwfActionCode::StringEquals); }
SwfActionList &SwfActionList::stringAdd() { return simple(SwfActionCode::StringAdd); }
SwfActionList &SwfActionList::logicalNot() { return simple(SwfActionCode::Not); }
SwfActionList &SwfActionList::stop() { return simple(SwfActionCode::Stop); }
SwfActionList &SwfActionList::prevFrame() { return simple(SwfActionCode::PrevFrame); }

SwfActionList &SwfActionList::append(const SwfActionList &other) {
    // The other list's records are copied in order after this list's own.
    list.insert(list.end(), other.list.begin(), other.list.end());
    return *this;
}

size_t SwfActionList::byteSize() const {
    size_t size = 0;
    for (const Record &record : list)
        size += hasLength(record.code) ? 3 + record.payload.size() : 1;
    return size;
}

void SwfActionList::write(SwfBitWriter &out) const {
    for (const Record &record : list) {
        out.writeU8(static_cast<uint8_t>(record.code));
        if (hasLength(record.code)) {
            // The payload length fits 16 bits because withPayload checked it when the record was
            // added.
            out.writeU16(static_cast<uint16_t>(record.payload.size()));
            out.writeBytes(record.payload);
        }
    }
}

SwfActionList &SwfActionList::simple(SwfActionCode code) {
    // One-byte actions keep an empty payload, which write never emits.
    list.push_back({code, {}});
    return *this;
}

SwfActionList &SwfActionList::withPayload(SwfActionCode code, std::vector<uint8_t> payload) {
    // An oversized payload is refused before the record joins the list, so the list stays
    // unchanged.
    SwfRange::requireU16(static_cast<int64_t>(payload.size()), "action record length");
    list.push_back({code, std::move(payload)});
    return *this;
}
