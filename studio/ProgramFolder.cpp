#include "studio/ProgramFolder.h"

#include <climits>
#include <unistd.h>

int32_t folderOfProgramFile(const std::string &programFile, std::string &folder) {
    const size_t slash = programFile.find_last_of('/');
    if (slash == std::string::npos)
        return -1;
    // The root keeps its one slash: "" would not name it.
    folder = slash == 0 ? std::string("/") : programFile.substr(0, slash);
    return static_cast<int32_t>(folder.size());
}

int32_t programFolder(std::string &folder) {
    std::string file(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", file.data(), file.size());
    // A name that fills the whole buffer may have been cut.
    if (length <= 0 || static_cast<size_t>(length) >= file.size())
        return -1;
    file.resize(static_cast<size_t>(length));
    return folderOfProgramFile(file, folder);
}
