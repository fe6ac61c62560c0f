/*
 * Reads a design's media file whole into memory after resolving its stored name against the
 * design's folder. Every file it opens goes into a process-wide list that an export checks so that
 * it does not write over them.
 */
#include "exporter/media/MediaFileReader.h"

#include "document/files/DesignPath.h"
#include "document/media/MediaPath.h"
#include "document/production/ProductionManager.h"
#include "util/Paths.h"

#include <fstream>
#include <iterator>

namespace {

// A function-local static, so the list exists at its first use; it grows until forgetFilesRead and
// may hold a path more than once.
std::vector<std::string> &openedFiles() {
    static std::vector<std::string> files;
    return files;
}

} // namespace

const std::vector<std::string> &MediaFileReader::filesRead() { return openedFiles(); }

void MediaFileReader::forgetFilesRead() { openedFiles().clear(); }

std::string MediaFileReader::designFolder() {
    ProductionManager *manager = getProductionManager();
    const std::string folder =
        manager ? DesignPath::split(manager->getFilePath()).folder() : std::string();
    return folder.empty() ? std::string(".") : folder;
}

bool MediaFileReader::read(const std::string &storedName, std::vector<uint8_t> &bytes) {
    bytes.clear();
    const std::string path = findMediaFile(designFolder(), storedName);
    if (path.empty())
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Recorded as soon as the file opens, before its bytes are read, so a file whose read then
    // fails is still listed.
    openedFiles().push_back(systemPath(path));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end is expected after the iterator copy; only bad marks a read error.
    return !in.bad();
}
