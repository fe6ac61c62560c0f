/*
 * Gives every prompt a default that answers as a cancel. The asking prompts return false without
 * touching their outputs, and the wizards only note on standard error that they are not offered.
 * stagePrompts hands out the installed object, or a file-scope one of this class when none is
 * installed, so callers always get an object to ask.
 */
#include "stage/StagePrompts.h"

#include <cstdio>

StagePrompts::~StagePrompts() = default;

bool StagePrompts::inputNumber(HvRoduzCore *, const std::string &, const std::string &, int32_t,
                               int32_t, int32_t &) {
    return false;
}

bool StagePrompts::inputTwoIntegers(HvRoduzCore *, const std::string &, const std::string &,
                                    const std::string &, const std::string &, int32_t &,
                                    int32_t &) {
    return false;
}

bool StagePrompts::inputString(HvRoduzCore *, const std::string &, const std::string &,
                               std::string &, size_t) {
    return false;
}

bool StagePrompts::editCornerRounding(HvRoduzCore *, RectangleActor &) { return false; }

bool StagePrompts::editOutlineWidth(HvRoduzCore *, ColoredActor &) { return false; }

bool StagePrompts::editMultiLineText(HvRoduzCore *, std::string &) { return false; }

bool StagePrompts::chooseFont(HvRoduzCore *, FontChoice &, bool) { return false; }

bool StagePrompts::editTextDecoration(HvRoduzCore *, TextDecoration &, const std::string &,
                                      const std::string &, uint32_t) {
    return false;
}

void StagePrompts::bannerWizard(HvRoduzCore *, BannerActor &) {
    std::fprintf(stderr, "kivo: the text effects wizard is not available here\n");
}

void StagePrompts::menuWizard(HvRoduzCore *, MenuActor &) {
    std::fprintf(stderr, "kivo: the menu wizard is not available here\n");
}

void StagePrompts::buttonWizard(HvRoduzCore *, MenuActor &) {
    std::fprintf(stderr, "kivo: the button wizard is not available here\n");
}

namespace {

// The fallback returned while nothing is installed. It is a static object, so the reference
// stagePrompts returns stays valid for the whole run.
StagePrompts cancelling;
StagePrompts *installed = nullptr;

} // namespace

StagePrompts &stagePrompts() { return installed ? *installed : cancelling; }

// Only the pointer is kept. The caller keeps the object alive while it is installed and passes
// null before it goes.
void setStagePrompts(StagePrompts *prompts) { installed = prompts; }
