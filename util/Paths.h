#pragma once
// Files and paths. Paths may use "/" or "\" as separators (designs made on other systems store
// backslashes); both are accepted everywhere.

#include <string>
#include <vector>

// The path with every "\" turned into "/".
std::string toSystemPath(const std::string &path);

// The path as the system takes it, absolute: relative paths count from the current folder, the
// folder part is resolved by the system (symbolic links followed, then "..", so "link/../x" lies
// beside the link's target) and the final name is kept as it stands. A folder part that does not
// resolve stays as written, so that writing there fails with the system's reason.
std::string systemPath(const std::string &path);

// True when both paths name the same file: the same system path, or one existing file (links
// followed, hard links included).
bool sameFile(const std::string &first, const std::string &second);

// True when the path names an existing directory.
bool directoryExists(const std::string &path);

// Creates every missing directory level of the path, from the root (for an absolute path) or
// the current directory (for a relative one) down. True when the directory exists afterwards;
// false as soon as a level cannot be created (the levels made so far stay), and for paths that
// cannot be made on this system (a drive letter, a network share).
bool createDirectoryPath(const std::string &path);

// Replaces every "/" and "\" in the buffer with "/" (forward) or "\"; a null buffer is left
// alone.
void normalizeSlashes(char *path, bool forward);
void normalizeSlashes(std::string &path, bool forward);

// True when the file can be opened for reading.
bool isFileReadable(const std::string &path);

// -1 when the file cannot be opened for reading; -2 when it cannot be opened for reading and
// writing without another program holding it (locked); 0 when it can.
int checkFileWritable(const std::string &path);

// True unless the first character is "\" or "/" or the second is ":"; an empty path is
// relative.
bool isRelativePath(const std::string &path);

// `text` with every byte for which `escape` holds written as "%XX" (upper-case hexadecimal
// digits), as file addresses and escaped paths write them.
std::string percentEscaped(const std::string &text, bool (*escape)(unsigned char));

// The value of a hexadecimal digit of either case, or -1.
int hexDigitValue(char c);

// What stands at a path that a program is about to write a file to, made from the source files.
enum class OutputPathProblem {
    None,           // nothing, or a regular file (or a link to one) that the output may replace
    NoName,         // the path is empty
    Source,         // one of the sources, by any spelling or through a symbolic or hard link
    SourceName,     // a source's name under which no file stands (a design saved as another file)
    Folder,         // a folder, or a link to one
    NotRegularFile, // a device, a pipe or a socket, or a link to one
};

// Checks the output path against the sources (compared by sameFile). Relative paths count from
// the current folder.
OutputPathProblem outputPathProblem(const std::string &output,
                                    const std::vector<std::string> &sources);
