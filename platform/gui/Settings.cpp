/*
 * Keeps settings in a wxFileConfig that is opened afresh for each read, check, write or removal
 * and dropped when the call ends, so nothing is cached between calls. validName checks the names
 * before any access, and a write creates the settings folders and then flushes the file. When no
 * path could be formed, filePath stays empty and each method answers its fallback or false without
 * touching the disk.
 */
#include "platform/gui/Settings.h"

#include "platform/Charset.h"

#include <wx/fileconf.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

constexpr const char *kProgramFolder = "kivo";

// The file is UTF-8 text: names and values that are not UTF-8 cannot be kept in it.
bool validName(const std::string &name) {
    return !name.empty() && name.find_first_of("/[]=\r\n") == std::string::npos &&
           name.front() != ' ' && name.back() != ' ' && isUtf8(name);
}

// The leading slash starts from the file's root group: section "window" and key "width" give
// "/window/width".
wxString entryPath(const std::string &section, const std::string &key) {
    return wxString::FromUTF8(("/" + section + "/" + key).c_str());
}

// Makes each missing folder of the path for this user alone.
bool makeFolders(const std::string &path) {
    // The search starts past index 0 so that the leading slash is not a folder.
    // "/home/u/.config/kivo" makes "/home", "/home/u", "/home/u/.config" and then the whole path,
    // and an existing folder counts as success.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// The file as it is now. Toolkit log messages about an unreadable file are dropped: reading
// falls back to the defaults by design.
std::unique_ptr<wxFileConfig> open(const std::string &path) {
    wxLogNull quiet;
    auto config = std::make_unique<wxFileConfig>(
        wxEmptyString, wxEmptyString, wxString::FromUTF8(path.c_str()), wxEmptyString,
        wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_NO_ESCAPE_CHARACTERS);
    // A value such as "$HOME/x" stays literal.
    config->SetExpandEnvVars(false);
    // A newly created file is readable and writable by this user alone.
    config->SetUmask(0077);
    // Saved only by an explicit write; a read never rewrites the file.
    config->DisableAutoSave();
    return config;
}

bool save(wxFileConfig &config, const std::string &path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    // A path with no folder, or a folder that cannot be made, fails before anything is written.
    if (folder.empty() || !makeFolders(folder))
        return false;
    wxLogNull quiet;
    return config.Flush();
}

} // namespace

// filePath stays empty with no settings folder or with a file name that validName rejects.
Settings::Settings(const std::string &fileName) {
    const std::string where = folder();
    if (!where.empty() && validName(fileName))
        filePath = where + "/" + fileName;
}

std::string Settings::folder() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored and HOME is tried instead.
    if (config && config[0] == '/')
        return std::string(config) + "/" + kProgramFolder;
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config/" + kProgramFolder;
    return {};
}

int32_t Settings::readInteger(const std::string &section, const std::string &key, int32_t fallback,
                              int32_t least, int32_t most) const {
    // Reads at most 64 bytes. Blanks around the number are allowed, and anything else left over
    // gives the fallback: " 42 " gives 42, "42x" or "" gives the fallback, and 999 with most 100
    // gives 100.
    const std::string text = readString(section, key, "", 64);
    const char *begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '\0')
        return fallback;
    errno = 0;
    char *end = nullptr;
    long long value = std::strtoll(begin, &end, 10);
    if (end == begin)
        return fallback;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return fallback;
    // Out of 64 bits counts as the nearer end, like any value out of range.
    if (value < least)
        value = least;
    if (value > most)
        value = most;
    return int32_t(value);
}

std::string Settings::readString(const std::string &section, const std::string &key,
                                 const std::string &fallback, size_t maxBytes) const {
    // The fallback passes through the same cut to maxBytes as a value that was read.
    if (filePath.empty() || !validName(section) || !validName(key))
        return cutPath(fallback, maxBytes);
    std::unique_ptr<wxFileConfig> config = open(filePath);
    wxString value;
    // A missing file, section or key all make Read fail.
    if (!config->Read(entryPath(section, key), &value))
        return cutPath(fallback, maxBytes);
    return cutPath(std::string(value.utf8_str()), maxBytes);
}

bool Settings::hasKey(const std::string &section, const std::string &key) const {
    if (filePath.empty() || !validName(section) || !validName(key))
        return false;
    return open(filePath)->HasEntry(entryPath(section, key));
}

bool Settings::writeInteger(const std::string &section, const std::string &key, int32_t value) {
    return writeString(section, key, std::to_string(value));
}

bool Settings::writeString(const std::string &section, const std::string &key,
                           const std::string &value) {
    if (filePath.empty() || !validName(section) || !validName(key) ||
        value.find_first_of("\r\n") != std::string::npos || !isUtf8(value))
        return false;
    // The file is reread just before the change, so entries that another object saved meanwhile
    // are kept.
    std::unique_ptr<wxFileConfig> config = open(filePath);
    if (!config->Write(entryPath(section, key), wxString::FromUTF8(value.c_str())))
        return false;
    return save(*config, filePath);
}

bool Settings::removeKey(const std::string &section, const std::string &key) {
    if (filePath.empty() || !validName(section) || !validName(key))
        return false;
    std::unique_ptr<wxFileConfig> config = open(filePath);
    // A key that is not there counts as removed, and the file is left untouched.
    if (!config->HasEntry(entryPath(section, key)))
        return true;
    // false keeps the section even when this was its last key.
    config->DeleteEntry(entryPath(section, key), false);
    return save(*config, filePath);
}

} // namespace platform
