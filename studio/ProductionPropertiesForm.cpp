/*
 * Holds the Production Properties values as plain fields, read from the manager's production in
 * the constructor and written back by store, which resolves the colours to RGB and then calls
 * changed(). check validates the play count text and the two media folders through
 * playerCountValue's sibling helpers playCountValue and relativeDirectoryProblem, and the dialog
 * calls it before the caller stores. Size, colour choice and the all-scenes background go straight
 * to the manager, production or stage instead of waiting for store.
 */
#include "studio/ProductionPropertiesForm.h"

#include "document/production/ProductInfo.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "stage/StageRoduzCore.h"
#include "studio/StagePane.h"
#include "studio/StudioProductionManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

bool isAllowedDirectoryCharacter(unsigned char c) {
    // Accepts letters, digits, '_', '.' and both separators; spaces, ':' and every other character
    // are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '\\' || c == '/';
}

std::string programName() {
    ProductInfo *info = getProductInfo();
    return info ? info->productName() : std::string("Kivo");
}

platform::MessageRequest box(const std::string &text) {
    platform::MessageRequest request;
    request.text = text;
    request.caption = programName();
    return request;
}

// Replaces the first "%ld" of `text` with the number.
void fillIn(std::string &text, int32_t value) {
    const size_t at = text.find("%ld");
    if (at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
}

// The production's size is kept in 16 bits.
constexpr int32_t kMaxSide = std::numeric_limits<int16_t>::max();

} // namespace

ProductionPropertiesForm::ProductionPropertiesForm(StudioProductionManager &manager)
    : manager(manager) {
    const Production *production = manager.getProduction();
    // Without a production the fields keep their default values.
    if (!production)
        return;
    sizeLocked = production->isSizeLocked();
    playCount = std::to_string(production->getPlayCount());
    imageDirectory = production->getImageDirectory();
    audioDirectory = production->getAudioDirectory();
    useCab = production->usesCabExtension();
    quickStart = production->isQuickStart();
    background = production->getBackgroundColor();
    foreground = production->getForegroundColor();
}

std::optional<std::string>
ProductionPropertiesForm::relativeDirectoryProblem(const std::string &text) {
    if (text.empty())
        return std::nullopt;
    // A leading slash or backslash, or a drive letter such as "C:", makes the path absolute.
    const bool absolute = text[0] == '\\' || text[0] == '/' || (text.size() >= 2 && text[1] == ':');
    if (absolute)
        return std::string(kAbsoluteDirectoryText);
    // For example, "images/big pics" fails on its space.
    for (char c : text) {
        if (!isAllowedDirectoryCharacter(static_cast<unsigned char>(c)))
            return std::string(kDirectoryCharactersText);
    }
    // A ".." step leads out of the design's folder just as an absolute path does.
    if (!Production::isSafeMediaFolder(text))
        return std::string(kAbsoluteDirectoryText);
    return std::nullopt;
}

bool ProductionPropertiesForm::checkRelativeDirectory(const std::string &text) {
    const std::optional<std::string> problem = relativeDirectoryProblem(text);
    if (!problem)
        return true;
    // The problem is shown here directly, whereas check returns it to the dialog.
    platform::messageService().show(box(*problem));
    return false;
}

std::string ProductionPropertiesForm::rangeText() {
    std::string text = kRangeText;
    // Each call replaces the next "%ld", so the minimum fills the first and the maximum the
    // second.
    fillIn(text, kPlayCountMin);
    fillIn(text, kPlayCountMax);
    return text;
}

std::optional<int32_t> ProductionPropertiesForm::playCountValue() const {
    // Surrounding spaces and tabs are dropped, and an empty or blank entry counts as 0.
    const size_t first = playCount.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0;
    const size_t last = playCount.find_last_not_of(" \t");
    const std::string digits = playCount.substr(first, last - first + 1);
    // One leading sign is allowed, but a sign on its own fails.
    size_t start = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    if (start == digits.size() || digits.size() > kPlayCountLimit)
        return std::nullopt;
    for (size_t i = start; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return std::nullopt;
    }
    // Example: " 12 " trims to "12" and gives 12 if it lies within the limits, while "1x" fails
    // the digit check.
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (value < kPlayCountMin || value > kPlayCountMax)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<platform::MessageRequest> ProductionPropertiesForm::check() const {
    // The play count is checked first, then the image and audio folders; only the first problem is
    // reported.
    if (!playCountValue())
        return box(rangeText());
    for (const std::string *folder : {&imageDirectory, &audioDirectory}) {
        if (std::optional<std::string> problem = relativeDirectoryProblem(*folder))
            return box(*problem);
    }
    return std::nullopt;
}

void ProductionPropertiesForm::store(Production &production) const {
    production.setImageDirectory(imageDirectory);
    production.setAudioDirectory(audioDirectory);
    production.setSizeLocked(sizeLocked);
    // A count that does not parse is stored as 0.
    production.setPlayCount(static_cast<uint8_t>(playCountValue().value_or(0)));
    production.setUseCabExtension(useCab);
    production.setQuickStart(quickStart);
    // System colours are stored as their RGB values.
    production.setBackgroundColor(platform::resolveColor(background));
    production.setForegroundColor(platform::resolveColor(foreground));
    production.changed();
}

void ProductionPropertiesForm::currentSize(int32_t &width, int32_t &height) const {
    int16_t w = 0;
    int16_t h = 0;
    manager.getProductionSize(w, h);
    width = w;
    height = h;
}

void ProductionPropertiesForm::applySize(int32_t width, int32_t height) {
    // The change flag is set at once because the size takes effect now rather than on store.
    setSubjectChangedFlag(true);
    // Example: a width of 40000 becomes 32767, and a width below kMinWidth rises to it.
    width = std::clamp(width, kMinWidth, kMaxSide);
    height = std::clamp(height, kMinHeight, kMaxSide);
    if (StageRoduzCore *core = manager.stageRoduzCore) {
        // The stage's page passes its new size on to the production manager.
        core->setPageRect({0, 0, width, height}, true);
        core->refreshPage();
    } else {
        // With no stage core the clamped size goes straight to the manager, and it fits in 16
        // bits.
        manager.setProductionSize(static_cast<int16_t>(width), static_cast<int16_t>(height));
    }
}

bool ProductionPropertiesForm::chooseBackground() {
    // Only a result of 1 counts as a chosen colour and reports a change to the dialog.
    return manager.chooseColor(nullptr, background) == 1;
}

bool ProductionPropertiesForm::chooseForeground() {
    return manager.chooseColor(nullptr, foreground) == 1;
}

void ProductionPropertiesForm::applyBackgroundToAllScenes() {
    Production *production = manager.getProduction();
    if (!production)
        return;
    // The colour is resolved once and given to every scene.
    const uint32_t color = platform::resolveColor(background);
    for (Scene *scene : production->getScenes())
        scene->setBackgroundColor(color);
    // The stage pane is preferred for the repaint; otherwise the core invalidates its whole page.
    if (StagePane *stage = manager.getStagePane())
        stage->invalidate(true);
    else if (manager.stageRoduzCore)
        manager.stageRoduzCore->invalidateAll();
}
