#pragma once
// The stage's settings (the grid's size, snapping and visibility) kept in the studio's settings,
// so they are read from and written to "kivo.ini" like the rest. A value that is no whole number
// counts as missing: the stage then takes its default.

#include "stage/StageSettings.h"

class StudioSettings;

class StudioStageSettings : public StageSettings {
public:
    explicit StudioStageSettings(StudioSettings &settings) : settings(settings) {}

    bool readInt(const std::string &section, const std::string &key, int32_t &value) override;
    void writeInt(const std::string &section, const std::string &key, int32_t value) override;

private:
    StudioSettings &settings;
};
