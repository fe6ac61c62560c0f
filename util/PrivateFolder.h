#pragma once
// The studio's folder for the files it keeps between runs and shares among its own processes (the
// actor copy file, the exporter's output, the media summary): $XDG_RUNTIME_DIR/kivo when the
// runtime folder is private, else the user's cache folder ($XDG_CACHE_HOME, else ~/.cache)
// /kivo. Either is used only when it is a real folder (no link) of this user that nobody else
// may enter (mode 0700), so nobody else can plant a file or a link there. When neither can be
// had, a folder made with mkdtemp for this process serves, removed (with the files the studio
// put in it) at exit.

#include <string>

class PrivateFolder {
public:
    // The folder's path, made on the first call; empty when none can be had.
    static std::string path();
    // A file of that folder; empty when there is no folder.
    static std::string file(const std::string &name);
};
