/*
 * Checks that the named file exists and is writable, copies its text into memory through a
 * StreamSectionReplacer with the marked block swapped, and writes it back only when both markers
 * were found. Each failure returns its own code.
 */
#include "studio/FileSectionReplacer.h"

#include "platform/MessageService.h"
#include "studio/PageFile.h"
#include "studio/StreamSectionReplacer.h"
#include "util/Paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

FileSectionReplacer::FileSectionReplacer(const char *fileName) : fileName(fileName) {}

FileSectionReplacer::~FileSectionReplacer() = default;

int32_t FileSectionReplacer::replaceSection(const std::string &startMarker,
                                            const std::string &endMarker,
                                            const std::string &block) {
    // A null name becomes an empty path, and both give kNotFound.
    const std::string path = fileName ? fileName : "";
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return kNotFound;
    if (checkFileWritable(path) != 0)
        return kInUse;
    std::ifstream input(path, std::ios::binary);
    if (!input)
        return kCannotRead;

    std::ostringstream text;
    StreamSectionReplacer replacer(input, text);
    replacer.replace(startMarker, endMarker, block);
    if (replacer.getStatus() != StreamSectionReplacer::kDone)
        return kMarkerMissing;
    // The input is closed before the file is rewritten, so this stream no longer holds the file
    // while writePageFile replaces it.
    input.close();

    if (!writePageFile(path, text.str())) {
        platform::showMessage("File could not be modified", path);
        return kNotWritten;
    }
    return kDone;
}
