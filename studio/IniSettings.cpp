/*
 * Opens the settings file anew for each read, write or removal, so no values are held between
 * calls.
 */
#include "studio/IniSettings.h"

#include "platform/gui/Settings.h"

std::string IniSettings::read(const std::string &section, const std::string &key,
                              const std::string &fallback) {
    return platform::Settings(kFileName).readString(section, key, fallback);
}

void IniSettings::write(const std::string &section, const std::string &key,
                        const std::string &value) {
    platform::Settings(kFileName).writeString(section, key, value);
}

void IniSettings::remove(const std::string &section, const std::string &key) {
    platform::Settings(kFileName).removeKey(section, key);
}
