#pragma once
// A shared library of the program's own, loaded when a run needs it: the windowed half of a
// program that otherwise runs without any window library. A loaded module stays in the process
// until it ends (the toolkits it brings along cannot be unloaded safely).

#include <string>

namespace platform {

class LoadableModule {
public:
    // Loads the library at `path` and binds every symbol it uses now, so that a library built
    // against another program fails here rather than in the middle of a run. Null, with the
    // reason in `failure`, when it cannot be loaded.
    static LoadableModule *load(const std::string &path, std::string &failure);

    // The address of the named C symbol, or null with the reason in `failure`.
    void *symbol(const char *name, std::string &failure) const;

private:
    explicit LoadableModule(void *handle) : handle(handle) {}
    void *handle;
};

// The folder of the running program's file (through /proc/self/exe), without a trailing "/";
// empty when it cannot be found.
std::string runningProgramFolder();

} // namespace platform
