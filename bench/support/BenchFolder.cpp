/*
 * The constructor installs the silent message service and makes a unique temporary folder with
 * mkdtemp, leaving the path empty on failure; the destructor removes the folder and unsets the
 * service.
 */
#include "bench/support/BenchFolder.h"

#include <filesystem>
#include <stdlib.h>

BenchFolder::BenchFolder(const char *name) {
    platform::setMessageService(&messages);
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    if (const char *made = mkdtemp(pattern.data()))
        folder = made;
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ignored);
    platform::setMessageService(nullptr);
}
