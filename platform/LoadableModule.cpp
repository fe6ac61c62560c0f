#include "platform/LoadableModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <memory>

namespace platform {

namespace {

// One object per library for the life of the process.
std::map<std::string, std::unique_ptr<LoadableModule>> &loaded() {
    static std::map<std::string, std::unique_ptr<LoadableModule>> modules;
    return modules;
}

std::string lastError(const std::string &fallback) {
    const char *text = ::dlerror();
    return text ? std::string(text) : fallback;
}

} // namespace

LoadableModule *LoadableModule::load(const std::string &path, std::string &failure) {
    auto found = loaded().find(path);
    if (found != loaded().end())
        return found->second.get();
    // A path, never a bare name: the library search path must not choose what is loaded.
    if (path.empty() || path[0] != '/') {
        failure = "not an absolute path: " + path;
        return nullptr;
    }
    ::dlerror();
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        failure = lastError(path + " could not be loaded");
        return nullptr;
    }
    auto &slot = loaded()[path];
    slot.reset(new LoadableModule(handle));
    return slot.get();
}

void *LoadableModule::symbol(const char *name, std::string &failure) const {
    ::dlerror();
    void *address = ::dlsym(handle, name);
    if (!address)
        failure = lastError(std::string(name) + " is missing");
    return address;
}

std::string runningProgramFolder() {
    std::string file(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", file.data(), file.size());
    // A name that fills the whole buffer may have been cut.
    if (length <= 0 || static_cast<size_t>(length) >= file.size())
        return std::string();
    file.resize(static_cast<size_t>(length));
    const size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

} // namespace platform
