#pragma once
// The studio's settings in the user's settings file ("kivo.ini" in the settings folder).

#include "studio/StudioSettings.h"

class IniSettings : public StudioSettings {
public:
    static constexpr const char *kFileName = "kivo.ini";

    std::string read(const std::string &section, const std::string &key,
                     const std::string &fallback) override;
    void write(const std::string &section, const std::string &key,
               const std::string &value) override;
    void remove(const std::string &section, const std::string &key) override;
};
