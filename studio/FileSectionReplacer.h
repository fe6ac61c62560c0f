#pragma once
// Rewrites the block between two marker lines of a text file (a web page) and keeps everything
// around it, so that users may edit the rest of the page. The file is replaced in one step: a
// failure leaves it as it was.

#include <cstdint>
#include <string>

class FileSectionReplacer {
public:
    static constexpr int32_t kDone = 0;
    static constexpr int32_t kNotFound = 1;
    // The file cannot be opened for reading and writing, or another program holds it.
    static constexpr int32_t kInUse = 2;
    static constexpr int32_t kCannotRead = 3;
    // A marker is missing; the file is unchanged.
    static constexpr int32_t kMarkerMissing = 4;
    // The new text could not be written ("File could not be modified" was shown); the file is
    // unchanged.
    static constexpr int32_t kNotWritten = 5;

    // `fileName` is not owned and must outlive the replacer.
    explicit FileSectionReplacer(const char *fileName);
    virtual ~FileSectionReplacer();

    // Replaces what stands between the start and the end marker with `block`.
    virtual int32_t replaceSection(const std::string &startMarker, const std::string &endMarker,
                                   const std::string &block);

private:
    const char *fileName;
};
