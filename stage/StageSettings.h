#pragma once
// The per-user settings file as the stage sees it: whole numbers under a section and a key.
// The studio installs its settings file; without one nothing is stored and every read takes
// its default.

#include <cstdint>
#include <string>

class StageSettings {
public:
    virtual ~StageSettings();
    // True with the stored value; false (value untouched) when the key is missing or unreadable.
    virtual bool readInt(const std::string &section, const std::string &key, int32_t &value) = 0;
    virtual void writeInt(const std::string &section, const std::string &key, int32_t value) = 0;
};

// The installed settings (not owned), or null.
StageSettings *stageSettings();
void setStageSettings(StageSettings *settings);
