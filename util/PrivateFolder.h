#pragma once
// A folder for the studio's temporary files that only this user can enter: $XDG_RUNTIME_DIR/kivo
// when the runtime folder is private, else one made with mkdtemp for this process and removed
// (with the files the studio put in it) at exit. Nobody else can plant a file or a link there.

#include <string>

class PrivateFolder {
public:
    // The folder's path, made on the first call; empty when none can be had.
    static std::string path();
    // A file of that folder; empty when there is no folder.
    static std::string file(const std::string &name);
};
