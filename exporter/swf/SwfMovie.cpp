#include "exporter/swf/SwfMovie.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfRange.h"
#include "util/PartFile.h"

#include <algorithm>
#include <cstdio>

namespace {

// Signature, version and file length precede the frame rectangle.
const size_t kLengthOffset = 4;

void putU32(uint8_t *at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
}

// Bytes of a streaming writer go to the file; the first failure is remembered.
class FileSink : public SwfBitWriter::Sink {
public:
    explicit FileSink(std::FILE *file) : file(file) {}
    void take(const uint8_t *data, size_t size) override {
        if (ok && std::fwrite(data, 1, size, file) != size)
            ok = false;
    }
    std::FILE *file;
    bool ok = true;
};

// The movie's path and what went wrong, with the system's reason when it gave one.
std::string failed(const std::string &path, const char *what, const std::string &reason) {
    return "The movie file '" + path + "' could not be " + what +
           (reason.empty() ? std::string() : " (" + reason + ")") + ".";
}

} // namespace

void SwfMovie::add(std::unique_ptr<SwfTag> tag) { list.push_back(std::move(tag)); }

int SwfMovie::frameCount() const {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const std::unique_ptr<SwfTag> &tag) {
            return tag->code() == SwfTagCode::ShowFrame;
        }));
}

void SwfMovie::writeTo(SwfBitWriter &out, SwfTwips width, SwfTwips height, SwfFixed8 rate) const {
    out.writeU8(uint8_t{'F'});
    out.writeU8(uint8_t{'W'});
    out.writeU8(uint8_t{'S'});
    out.writeU8(kVersion);
    out.writeU32(uint32_t{0}); // the file length, filled in once known
    SwfRect{SwfTwips(0), width, SwfTwips(0), height}.write(out);
    out.writeU16(rate.raw());
    out.writeU16(SwfRange::clampU16(frameCount(), "movie frame count"));
    for (const auto &tag : list)
        tag->write(out);
    SwfTag::writeRecord(out, SwfTagCode::End, {}, false);
}

std::vector<uint8_t> SwfMovie::toBytes(SwfTwips width, SwfTwips height, SwfFixed8 rate) const {
    SwfBitWriter out;
    writeTo(out, width, height, rate);
    std::vector<uint8_t> bytes = out.takeBytes();
    putU32(bytes.data() + kLengthOffset,
           SwfRange::requireU32(static_cast<int64_t>(bytes.size()), "movie file length"));
    return bytes;
}

SwfWriteResult SwfMovie::write(const std::string &path, SwfTwips width, SwfTwips height,
                               SwfFixed8 rate) const {
    struct ResetIds {
        ~ResetIds() { SwfCharacterIds::reset(); }
    } resetIds;

    // Written next to its place and renamed over it, so a failure never leaves half a movie; the
    // tags stream to the file as they are written, and the length is filled in at the end. A
    // movie that replaces an older file keeps that file's permissions.
    PartFile part(path, true);
    if (!part.file())
        return {false, failed(path, "created", part.failure())};
    FileSink sink(part.file());
    SwfBitWriter out(sink);
    writeTo(out, width, height, rate);
    out.flush();
    uint8_t length[4];
    putU32(length, SwfRange::requireU32(static_cast<int64_t>(out.size()), "movie file length"));
    const bool written = sink.ok && std::fseek(part.file(), kLengthOffset, SEEK_SET) == 0 &&
                         std::fwrite(length, 1, sizeof length, part.file()) == sizeof length &&
                         std::fflush(part.file()) == 0;
    if (!written) {
        part.noteWriteFailure();
        return {false, failed(path, "written", part.failure())};
    }
    if (!part.commit())
        return {false, failed(path, "created", part.failure())};
    return {true, {}};
}
