#pragma once
// The folder of the running program: the help pages, the tutorial design, the exporter and the
// player files lie beside it.

#include <cstdint>
#include <string>

// The folder part of a program file's full path: everything before its last "/", which is
// dropped ("/usr/bin" for "/usr/bin/kivo", "/" for "/kivo"). Answers the folder's length, or
// -1, leaving `folder` alone, for a name without any folder: such a name says nothing of
// where the program lies, and taking it as "" would make "/" + a file name point at the root.
int32_t folderOfProgramFile(const std::string &programFile, std::string &folder);

// The folder of this process's program file, found through /proc/self/exe. Answers its length,
// or -1, leaving `folder` alone, when the program's file cannot be read.
int32_t programFolder(std::string &folder);
