#pragma once
// The bytes of a media file that a design names (an image, a sound). Stored names are resolved
// only inside the design's folder (see document/media/MediaPath.h): a name that would leave it
// names no file.

#include <cstdint>
#include <string>
#include <vector>

class MediaFileReader {
public:
    // The folder of the current design file, or the current folder when there is none.
    static std::string designFolder();
    // False when the name is unsafe, no file of that name exists or it cannot be read.
    // A file that was opened is remembered (by its system path) until forgetFilesRead.
    static bool read(const std::string &storedName, std::vector<uint8_t> &bytes);
    // The files opened by read since the last forgetFilesRead: what an export must not write over.
    static const std::vector<std::string> &filesRead();
    static void forgetFilesRead();
};
