#pragma once
// Copies a text from a stream to another with the block between two markers replaced: the text
// up to and including the start marker is copied, then the new block is written, the old block
// up to the end marker is skipped, and the end marker and everything after it are copied.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

class StreamSectionReplacer {
public:
    static constexpr uint8_t kDone = 0;
    static constexpr uint8_t kStartMissing = 1;
    static constexpr uint8_t kEndMissing = 2;

    StreamSectionReplacer(std::istream &input, std::ostream &output);
    virtual ~StreamSectionReplacer();

    // Reads until the marker has been read whole, writing each character read to the output
    // while copying is on (the marker too). False when the input ends first. A marker is found
    // wherever it starts, also right after a partial match ("<<!--a-->" holds "<!--a-->").
    virtual bool copyUntil(const std::string &marker);
    virtual uint8_t getStatus() const { return status; }

    // The whole replacement; getStatus tells whether both markers were found.
    void replace(const std::string &startMarker, const std::string &endMarker,
                 const std::string &block);

private:
    // Copies the rest of the input to the output.
    void copyRest();

    std::istream &input;
    std::ostream &output;
    bool copying = true;
    uint8_t status = kDone;
};
