// Opens arbitrary bytes as a design file (or as a player file, when they begin with the player
// file's identifier) through ProductionManager::readFile, with the model's class factory.
// Every input must end either in a production that is then released, or in the reader's
// messages with nothing of the graph left behind; AddressSanitizer's leak check sees the rest.

#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/ProductionManager.h"
#include "platform/MessageService.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Boxes go nowhere: the fuzzer runs millions of inputs.
class SilentMessages : public platform::MessageService {
public:
    platform::MessageResult show(const platform::MessageRequest &request) override {
        return request.defaultResult;
    }
};

// The input is written to a file in a folder of the harness's own (mode 0700), in memory where
// the machine has a memory file system.
struct Harness {
    Harness() {
        platform::setMessageService(&messages);
        ModelClassFactory::install();
        std::string pattern = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                              "/fuzz_designfile_XXXXXX";
        if (mkdtemp(pattern.data()))
            folder = pattern;
        base = folder + "/design";
    }
    ~Harness() {
        std::remove((base + ".kvd").c_str());
        std::remove((base + ".kvp").c_str());
        if (!folder.empty())
            rmdir(folder.c_str());
    }

    SilentMessages messages;
    ProductionManager manager;
    std::string folder;
    std::string base;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static Harness harness;
    if (harness.folder.empty())
        return 0;
    const bool player =
        size >= 4 && data[0] == 0xCA && data[1] == 0xFE && data[2] == 0xBE && data[3] == 0xEF;
    const std::string path = harness.base + (player ? ".kvp" : ".kvd");
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    if (size != 0 && std::fwrite(data, 1, size, file) != size) {
        std::fclose(file);
        return 0;
    }
    std::fclose(file);

    harness.manager.readFile(harness.base, player ? kPlayerFileId : kDesignFileId, true);
    harness.manager.setProduction(nullptr);
    return 0;
}
