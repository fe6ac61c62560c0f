#include "util/PrivateFolder.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exists, is no link, belongs to this user and is closed to everybody else.
bool isPrivateFolder(const std::string &folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

std::string &processFolder() {
    static std::string folder;
    return folder;
}

void removeProcessFolder() {
    const std::string &folder = processFolder();
    if (folder.empty())
        return;
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                std::remove((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(folder.c_str());
}

} // namespace

std::string PrivateFolder::path() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && isPrivateFolder(runtime)) {
        const std::string folder = std::string(runtime) + "/kivo";
        mkdir(folder.c_str(), 0700);
        if (isPrivateFolder(folder))
            return folder;
    }
    std::string &folder = processFolder();
    if (!folder.empty())
        return folder;
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kivo-studio-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return std::string();
    folder = pattern;
    std::atexit(removeProcessFolder);
    return folder;
}

std::string PrivateFolder::file(const std::string &name) {
    const std::string folder = path();
    return folder.empty() ? std::string() : folder + "/" + name;
}
