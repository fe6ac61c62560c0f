/*
 * Window-free logic behind the Scene Properties dialog. The constructor copies the scene's values
 * into text fields and flags, and `lifecycleEnabled` works out which lifecycle controls are live
 * from `neverEnds`, `repeatForever` and whether an end action exists. `check` then tests the
 * fields in a fixed order and `store` writes them back. The end-action and background methods
 * change the scene directly and set `changedAtOnce`.
 */
#include "studio/SceneDetailsForm.h"

#include "document/actions/ActionScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/TargetedScript.h"
#include "platform/Color.h"
#include "studio/StudioProductionManager.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// A whole field as a decimal integer (blanks around it allowed); nothing for other text.
std::optional<int64_t> wholeNumber(const std::string &text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    // One past the last non-blank character; `begin` found a non-blank, so this search succeeds
    // too.
    size_t end = text.find_last_not_of(" \t") + 1;
    size_t at = begin;
    if (text[at] == '-' || text[at] == '+')
        ++at;
    // A bare sign is refused, and so are more than 12 digits, which keeps `strtoll` well inside
    // int64. For example, " -42 " gives begin 1, end 4 and at 2; the digits "42" pass, and the
    // result is -42.
    if (at == end || end - at > 12)
        return std::nullopt;
    for (size_t i = at; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    }
    return std::strtoll(text.substr(begin, end - begin).c_str(), nullptr, 10);
}

platform::MessageRequest warningBox(const std::string &text, const std::string &caption) {
    platform::MessageRequest box;
    box.text = text;
    box.caption = caption;
    box.icon = platform::MessageIcon::Warning;
    return box;
}

} // namespace

// Built once on first use and shared by every dialog.
const std::vector<int32_t> &SceneDetailsForm::lifecycleIds() {
    static const std::vector<int32_t> ids = {kIdDuration,        kIdRepeatForever, kIdPlay,
                                             kIdPlayCount,       kIdEndAction,     kIdDurationUnit,
                                             kIdLoopingLabel,    kIdTimesLabel,    kIdActionLabel,
                                             kIdGoToScene,       kIdGoToUrl,       kIdEditEndAction,
                                             kIdDefaultEndAction};
    return ids;
}

SceneDetailsForm::SceneDetailsForm(Scene &scene, StudioProductionManager &manager)
    : neverEnds(scene.getDuration(false) == kNeverEndsDuration),
      repeatForever(scene.getPlayCount() == 0), scene(scene), manager(manager) {
    name = scene.getSceneName();
    // A scene that never ends shows kNeverEndsShown rather than the stored marker, so choosing
    // "ends after" offers a number inside the duration range.
    duration = std::to_string(neverEnds ? kNeverEndsShown : scene.getDuration(true));
    frameInterval = std::to_string(scene.getFrameInterval());
    // A stored play count of 0 means repeat forever; the field then shows 1, the least accepted
    // count.
    playCount = std::to_string(repeatForever ? 1 : scene.getPlayCount());
    commonBackground = scene.getBackgroundLayer() != nullptr;
    commonForeground = scene.getForegroundLayer() != nullptr;
}

bool SceneDetailsForm::lifecycleEnabled(int32_t id) const {
    // When the scene never ends, every lifecycle control is disabled.
    if (neverEnds)
        return false;
    switch (id) {
    case kIdDuration:
    case kIdRepeatForever:
    case kIdPlay:
    case kIdDurationUnit:
    case kIdLoopingLabel:
    case kIdTimesLabel:
        return true;
    default:
        break;
    }
    // Repeating forever has no play count and no end action, so the rest of the group stays off.
    if (repeatForever)
        return false;
    const bool hasAction = scene.getEndAction() != nullptr;
    switch (id) {
    case kIdPlayCount:
    case kIdEndAction:
    case kIdActionLabel:
    case kIdDefaultEndAction:
        return true;
    case kIdEditEndAction:
        return hasAction;
    // Choosing a new action kind is offered only while there is none; once one exists it is edited
    // instead.
    case kIdGoToScene:
    case kIdGoToUrl:
        return !hasAction;
    default:
        return false;
    }
}

std::string SceneDetailsForm::endActionText() const {
    TargetedScript *action = scene.getEndAction();
    return action ? action->getDescription() : kDefaultEndActionText;
}

// Disabled number fields are skipped, so a hidden bad value never blocks OK. For example, a frame
// interval of "30" fails 40..1000, sets badId to kIdFrameInterval and yields "Value is not in the
// range 40 to 1000." The name is tested only after every number passes.
std::optional<platform::MessageRequest> SceneDetailsForm::check(int32_t *badId) const {
    struct Field {
        int32_t id;
        const std::string &text;
        int32_t least;
        int32_t most;
        bool checked;
    } const fields[] = {
        {kIdFrameInterval, frameInterval, kFrameIntervalMin, kFrameIntervalMax, true},
        {kIdDuration, duration, kDurationMin, kDurationMax, lifecycleEnabled(kIdDuration)},
        {kIdPlayCount, playCount, kPlayCountMin, kPlayCountMax, lifecycleEnabled(kIdPlayCount)},
    };
    for (const Field &field : fields) {
        if (!field.checked)
            continue;
        const std::optional<int64_t> value = wholeNumber(field.text);
        if (value && *value >= field.least && *value <= field.most)
            continue;
        char text[96];
        std::snprintf(text, sizeof text, kRangeText, static_cast<long>(field.least),
                      static_cast<long>(field.most));
        if (badId)
            *badId = field.id;
        return warningBox(text, kBoxCaption);
    }
    if (name.substr(0, kNameLimit).empty()) {
        if (badId)
            *badId = kIdName;
        return warningBox(kInvalidNameText, kBoxCaption);
    }
    return std::nullopt;
}

int32_t SceneDetailsForm::numberOf(const std::string &text) {
    // Reads the first kNumberLimit characters with `atol`. Values that passed `check` lie within
    // their ranges, so the narrowing casts in `store` keep them whole (1000 fits uint16, 100 fits
    // uint8).
    return static_cast<int32_t>(std::atol(text.substr(0, kNumberLimit).c_str()));
}

void SceneDetailsForm::store() const {
    scene.setSceneName(name.substr(0, kNameLimit));
    scene.setFrameInterval(static_cast<uint16_t>(numberOf(frameInterval)));
    scene.setDuration(neverEnds ? kNeverEndsDuration : numberOf(duration));
    scene.setPlayCount(repeatForever ? 0 : static_cast<uint8_t>(numberOf(playCount)));
    // Each common layer is switched only when the choice differs from whether the scene has that
    // layer now.
    if (commonBackground != (scene.getBackgroundLayer() != nullptr))
        scene.setUsesCommonBackground(commonBackground);
    if (commonForeground != (scene.getForegroundLayer() != nullptr))
        scene.setUsesCommonForeground(commonForeground);
    // Observers are told once, after all the values are written.
    scene.changed();
}

std::optional<platform::MessageRequest> SceneDetailsForm::colorWarning() const {
    Production *production = scene.getProduction();
    // No production means there is nothing to compare against, so no warning is given.
    if (!production || scene.getBackgroundColor() == production->getBackgroundColor())
        return std::nullopt;
    platform::MessageRequest box = warningBox(kColorWarningText, kColorWarningCaption);
    box.taskModal = false;
    return box;
}

bool SceneDetailsForm::newEndAction(uint8_t kind, const ActionEditor &editor) {
    // The new action is owned by the scene and targets it. Without an editor, or on Cancel, it is
    // destroyed and the scene keeps its old end action.
    auto *action = new ActionScript(kind);
    action->setOwner(&scene);
    action->setTarget(&scene);
    if (!editor || !editor(*action)) {
        action->destroy();
        return false;
    }
    scene.setEndAction(action);
    changedAtOnce = true;
    return true;
}

bool SceneDetailsForm::editEndAction(const ActionEditor &editor) {
    // Only an end action that is an ActionScript can be edited; any other kind answers false.
    auto *action = dynamic_cast<ActionScript *>(scene.getEndAction());
    if (!action || !editor || !editor(*action))
        return false;
    changedAtOnce = true;
    return true;
}

void SceneDetailsForm::defaultEndAction() {
    changedAtOnce = true;
    scene.setEndAction(nullptr);
}

bool SceneDetailsForm::chooseBackground() {
    uint32_t color = scene.getBackgroundColor();
    // Only an answer of 1 from the colour dialog counts as a choice. The picked colour goes
    // through `resolveColor` before it is stored.
    if (manager.chooseColor(nullptr, color) != 1)
        return false;
    scene.setBackgroundColor(platform::resolveColor(color));
    return true;
}
