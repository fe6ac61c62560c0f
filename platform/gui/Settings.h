#pragma once
// The user's settings file: sections of keys with text or integer values, kept as a plain
// "key=value" file in the user's settings folder (XDG). Every call reads the file anew and every
// write saves it at once through a temporary file, so two objects on one file never undo each
// other's changes. Values are taken literally: no escapes, no variables expanded.
//
// Reading never fails: a missing file, section or key, a value that is no number or a file that
// cannot be read gives the caller's fallback, and every integer is clamped into the range the
// caller gives, so a hand-edited file cannot carry a value the program cannot use.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class Settings {
public:
    // The settings file of that bare name ("kivo.ini") in `folder()`.
    explicit Settings(const std::string &fileName);

    // $XDG_CONFIG_HOME/kivo when that variable holds an absolute path, else $HOME/.config/kivo;
    // empty when neither is known.
    static std::string folder();
    // The file's full path; empty when there is no settings folder (nothing is then kept).
    const std::string &path() const { return filePath; }

    // The integer under the key, clamped into [least, most]; `fallback` when there is none.
    int32_t readInteger(const std::string &section, const std::string &key, int32_t fallback,
                        int32_t least, int32_t most) const;
    // The text under the key, cut to at most `maxBytes` at a character boundary; `fallback`
    // when there is none.
    std::string readString(const std::string &section, const std::string &key,
                           const std::string &fallback, size_t maxBytes = 4096) const;
    bool hasKey(const std::string &section, const std::string &key) const;

    // False when the file cannot be saved, or the section, key or value cannot be kept in it
    // (empty names, '/', '[', ']', '=' or line breaks in names, line breaks in values, names or
    // values that are not UTF-8: the file is UTF-8 text).
    bool writeInteger(const std::string &section, const std::string &key, int32_t value);
    bool writeString(const std::string &section, const std::string &key, const std::string &value);
    bool removeKey(const std::string &section, const std::string &key);

private:
    std::string filePath;
};

} // namespace platform
