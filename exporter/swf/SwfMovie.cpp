#include "exporter/swf/SwfMovie.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfRange.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// Signature, version and file length precede the frame rectangle.
const size_t kLengthOffset = 4;
} // namespace

void SwfMovie::add(std::unique_ptr<SwfTag> tag) { list.push_back(std::move(tag)); }

int SwfMovie::frameCount() const {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const std::unique_ptr<SwfTag> &tag) {
            return tag->code() == SwfTagCode::ShowFrame;
        }));
}

std::vector<uint8_t> SwfMovie::toBytes(SwfTwips width, SwfTwips height, SwfFixed8 rate) const {
    SwfBitWriter rest; // everything after the file length
    SwfRect{SwfTwips(0), width, SwfTwips(0), height}.write(rest);
    rest.writeU16(rate.raw());
    rest.writeU16(SwfRange::clampU16(frameCount(), "movie frame count"));
    for (const auto &tag : list)
        tag->write(rest);
    SwfTag::writeRecord(rest, SwfTagCode::End, {}, false);

    SwfBitWriter file;
    file.writeU8(uint8_t{'F'});
    file.writeU8(uint8_t{'W'});
    file.writeU8(uint8_t{'S'});
    file.writeU8(kVersion);
    file.writeU32(SwfRange::requireU32(static_cast<int64_t>(kLengthOffset + 4 + rest.size()),
                                       "movie file length"));
    file.writeBytes(rest.bytes());
    return file.bytes();
}

SwfWriteResult SwfMovie::write(const std::string &path, SwfTwips width, SwfTwips height,
                               SwfFixed8 rate) const {
    struct ResetIds {
        ~ResetIds() { SwfCharacterIds::reset(); }
    } resetIds;

    std::vector<uint8_t> bytes = toBytes(width, height, rate);
    std::string partPath = path + ".part";
    {
        std::ofstream file(partPath, std::ios::binary | std::ios::trunc);
        if (!file)
            return {false, "The movie file '" + path + "' could not be created."};
        file.write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) {
            file.close();
            std::remove(partPath.c_str());
            return {false, "The movie file '" + path + "' could not be written."};
        }
    }
    std::error_code error;
    std::filesystem::rename(partPath, path, error);
    if (error) {
        std::remove(partPath.c_str());
        return {false, "The movie file '" + path + "' could not be created."};
    }
    return {true, {}};
}
