/*
 * Walks a JPEG file's marker segments from the start-of-image marker with a reader that checks
 * every read against the end of the bytes. Each segment's two-byte length is read and the segment
 * skipped, except frame headers: their precision, height, width and component count are read, then
 * their component entries are skipped. The walk stops with the answer so far at start of scan or
 * end of image. A read past the end or an inconsistent length ends it with kJpegMalformed and a
 * reason.
 */
#include "exporter/media/JpegHeaderScan.h"

#include <cstdio>

namespace {

// Reads forward from one position over the borrowed bytes; every read answers false rather than
// passing the end, so position never exceeds the size.
class MarkerReader {
public:
    explicit MarkerReader(const std::vector<uint8_t> &data) : data(data) {}

    bool byte(uint8_t &value) {
        if (position >= data.size())
            return false;
        value = data[position++];
        return true;
    }
    // Big-endian, as JPEG lengths and sizes are: bytes 0x01 0x2C give 300.
    bool word(uint32_t &value) {
        uint8_t high = 0;
        uint8_t low = 0;
        if (!byte(high) || !byte(low))
            return false;
        value = static_cast<uint32_t>(high) << 8 | low;
        return true;
    }
    bool skip(size_t count) {
        // Compared with the bytes left rather than adding count to position, so a huge count
        // cannot wrap the sum.
        if (count > data.size() - position)
            return false;
        position += count;
        return true;
    }
    // Skips to the next 0xFF, then over fill bytes; the byte after them is the marker.
    bool nextMarker(uint8_t &marker) {
        uint8_t value = 0;
        do {
            if (!byte(value))
                return false;
        } while (value != 0xFF);
        do {
            if (!byte(value))
                return false;
        } while (value == 0xFF);
        marker = value;
        return true;
    }

private:
    const std::vector<uint8_t> &data;
    size_t position = 0;
};

// The SOF markers of the JPEG standard; 0xC4, 0xC8 and 0xCC fall inside the range but begin other
// segments.
bool isFrameHeader(uint8_t marker) {
    return (marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC5 && marker <= 0xC7) ||
           (marker >= 0xC9 && marker <= 0xCB) || (marker >= 0xCD && marker <= 0xCF);
}

int malformed(std::string *problem, const char *reason) {
    if (problem)
        *problem = reason;
    return kJpegMalformed;
}

} // namespace

int scanJpegHeader(const std::vector<uint8_t> &data, bool verbose, int32_t &width, int32_t &height,
                   std::string *problem) {
    width = 0;
    height = 0;
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return malformed(problem, "Not a JPEG file");
    MarkerReader in(data);
    // The size check above guarantees these two bytes exist.
    in.skip(2);
    int answer = kJpegBaseline;
    for (;;) {
        uint8_t marker = 0;
        if (!in.nextMarker(marker))
            return malformed(problem, "The file ends before its start of scan");
        if (verbose)
            std::fprintf(stderr, "JPEG marker 0x%02X\n", marker);
        // End of image or start of scan ends the header, so the size last seen and the progressive
        // flag stand.
        if (marker == 0xD9 || marker == 0xDA)
            return answer;
        uint32_t length = 0;
        if (!in.word(length))
            return malformed(problem, "The file ends before its start of scan");
        // The length counts its own two bytes, so a value below 2 describes no segment, and length
        // - 2 below would wrap.
        if (length < 2)
            return malformed(problem, "Erroneous JPEG marker length");
        if (isFrameHeader(marker)) {
            uint8_t precision = 0;
            uint32_t frameHeight = 0;
            uint32_t frameWidth = 0;
            uint8_t components = 0;
            if (!in.byte(precision) || !in.word(frameHeight) || !in.word(frameWidth) ||
                !in.byte(components))
                return malformed(problem, "The file ends before its start of scan");
            // 2 bytes for the length itself, 6 fixed bytes and 3 per component: three components
            // need 17.
            if (length != 8 + 3u * components)
                return malformed(problem, "Bogus SOF marker length");
            height = static_cast<int32_t>(frameHeight);
            width = static_cast<int32_t>(frameWidth);
            if (verbose)
                std::fprintf(stderr, "  frame %d x %d, %d components\n", width, height, components);
            // Only SOF2 sets progressive, and a later baseline frame header does not clear it.
            if (marker == 0xC2)
                answer = kJpegProgressive;
            // The length and fixed bytes are already read, so only the component entries remain of
            // the segment.
            if (!in.skip(3u * components))
                return malformed(problem, "The file ends before its start of scan");
        } else if (!in.skip(length - 2)) {
            return malformed(problem, "The file ends before its start of scan");
        }
    }
}
