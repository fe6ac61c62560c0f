#include "util/PrivateFolder.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <pwd.h>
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

// The studio's folder inside `base`, made private when it is new. An existing one is taken only
// when it is already private: one made open by somebody else may hold their files.
std::string ownFolderIn(const std::string &base) {
    if (base.empty() || base[0] != '/')
        return std::string();
    const std::string folder = base + "/kivo";
    mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

// The user's cache folder, made (as the desktop would, closed to others) when missing.
std::string cacheFolder() {
    if (const char *cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        return cache;
    const char *home = std::getenv("HOME");
    std::string base = home && *home ? home : "";
    if (base.empty()) {
        if (const passwd *user = getpwuid(getuid()); user && user->pw_dir)
            base = user->pw_dir;
    }
    if (base.empty() || base[0] != '/')
        return std::string();
    const std::string cache = base + "/.cache";
    mkdir(cache.c_str(), 0700);
    return cache;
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
        const std::string folder = ownFolderIn(runtime);
        if (!folder.empty())
            return folder;
    }
    const std::string cached = ownFolderIn(cacheFolder());
    if (!cached.empty())
        return cached;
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
