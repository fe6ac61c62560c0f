#pragma once
// A stand-in for the desktop's file dialog in the studio's tests.

#include "studio/MediaFileChooser.h"

#include <string>
#include <utility>

// Answers the file dialog with one scripted path ("" cancels) and keeps what it was shown.
class ScriptedChooser : public MediaFileChooser {
public:
    explicit ScriptedChooser(std::string answer) : answer(std::move(answer)) {}
    bool chooseFileToOpen(const std::string &filter, std::string &path) override {
        ++calls;
        shownFilter = filter;
        startPath = path;
        if (answer.empty())
            return false;
        path = answer;
        return true;
    }
    std::string answer;
    std::string shownFilter;
    std::string startPath;
    int calls = 0;
};
