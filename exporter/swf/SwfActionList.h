#pragma once
// A sequence of action records, as a DoAction tag or a button condition holds it. Each record is
// encoded when it is added, so a value that does not fit its record is refused at the call.
// Push takes one string; If takes the byte distance from the end of the If record, which
// byteSize() of the list of skipped records gives.

#include "exporter/swf/SwfActionCode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SwfBitWriter;

class SwfActionList {
public:
    struct Record {
        SwfActionCode code;
        std::vector<uint8_t> payload; // empty for the one-byte actions
    };

    SwfActionList &push(const std::string &value);
    SwfActionList &gotoFrame2(bool play);
    SwfActionList &setTarget(const std::string &name);
    SwfActionList &setTarget2();
    SwfActionList &getUrl(const std::string &url, const std::string &window);
    // Branch when the popped value is true; the offset must lie in -32768 to 32767.
    SwfActionList &branchIf(int32_t byteOffset);
    // Skip count 0 to 255.
    SwfActionList &waitForFrame2(int32_t skipCount);
    SwfActionList &getVariable();
    SwfActionList &setVariable();
    SwfActionList &setProperty();
    SwfActionList &callFunction();
    SwfActionList &add();
    SwfActionList &multiply();
    SwfActionList &divide();
    SwfActionList &equals();
    SwfActionList &stringEquals();
    SwfActionList &stringAdd();
    SwfActionList &logicalNot();
    SwfActionList &stop();
    SwfActionList &prevFrame();
    // Appends the records of another list.
    SwfActionList &append(const SwfActionList &other);

    const std::vector<Record> &records() const { return list; }
    bool empty() const { return list.empty(); }
    // Encoded size of the records, without an end flag.
    size_t byteSize() const;
    // The records, without an end flag.
    void write(SwfBitWriter &out) const;

private:
    SwfActionList &simple(SwfActionCode code);
    SwfActionList &withPayload(SwfActionCode code, std::vector<uint8_t> payload);

    std::vector<Record> list;
};
