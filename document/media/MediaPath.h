#pragma once
// Where the file of a stored media name (an image, a cycler frame, a sound) lies. Stored names
// are relative to the design's folder and may use "\" (designs made on other systems) or "/".
// A name that would leave the design's folder (absolute, a drive or share form, a ".."
// component) names no file: a design read from elsewhere cannot make the studio or the
// exporter read files outside its own folder.

#include <string>

// Whether the stored name can be joined to the design's folder: not empty, relative, no "..".
bool isSafeMediaName(const std::string &storedName);

// The design folder joined with the stored name in this system's form; empty when the name is
// not safe. The file need not exist.
std::string resolveMediaPath(const std::string &designFolder, const std::string &storedName);

// As resolveMediaPath, but when that file does not exist each component is looked up ignoring
// case (names typed on systems whose file names ignore case). Empty when no file is found.
std::string findMediaFile(const std::string &designFolder, const std::string &storedName);
