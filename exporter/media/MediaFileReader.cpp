#include "exporter/media/MediaFileReader.h"

#include "document/files/DesignPath.h"
#include "document/media/MediaPath.h"
#include "document/production/ProductionManager.h"

#include <fstream>
#include <iterator>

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
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
