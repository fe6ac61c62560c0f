#pragma once
// The studio's settings as a store of text values by section and key; the studio's window layer
// keeps them in the settings file, tests in memory.

#include <map>
#include <string>
#include <utility>

class StudioSettings {
public:
    virtual ~StudioSettings() = default;
    // The value, or `fallback` when the key is missing.
    virtual std::string read(const std::string &section, const std::string &key,
                             const std::string &fallback) = 0;
    virtual void write(const std::string &section, const std::string &key,
                       const std::string &value) = 0;
    virtual void remove(const std::string &section, const std::string &key) = 0;
};

// Settings held in memory only.
class MemorySettings : public StudioSettings {
public:
    std::string read(const std::string &section, const std::string &key,
                     const std::string &fallback) override {
        auto found = values.find({section, key});
        return found == values.end() ? fallback : found->second;
    }
    void write(const std::string &section, const std::string &key,
               const std::string &value) override {
        values[{section, key}] = value;
    }
    void remove(const std::string &section, const std::string &key) override {
        values.erase({section, key});
    }
    bool has(const std::string &section, const std::string &key) const {
        return values.count({section, key}) != 0;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values;
};
