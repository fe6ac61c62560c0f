#pragma once

#include "platform/MessageService.h"

#include <string>

// What a benchmark of designs and movies needs around it: messages answered with their default
// (nobody is there to read them) and a private temporary folder, removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(const char *name);
    ~BenchFolder();
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    // Empty when no folder could be made.
    const std::string &path() const { return folder; }

private:
    class Silent : public platform::MessageService {
    public:
        platform::MessageResult show(const platform::MessageRequest &r) override {
            return r.defaultResult;
        }
    };
    Silent messages;
    std::string folder;
};
