#pragma once
// What the "Scene Properties" dialog shows and takes back, without a window: the scene's name,
// frame interval, the common layers it includes and its lifecycle (never ending, or ending
// after a duration; then repeated forever, or played a number of times before its end action).
//
// The dialog works on the live scene: the background colour, the end action and the
// transitions change the scene at once and stay when the dialog ends with Cancel (whose button
// then reads "Close"). The other values reach the scene only through `store`, after OK.

#include "platform/MessageService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ActionScript;
class Scene;
class StudioProductionManager;

class SceneDetailsForm {
public:
    static constexpr int32_t kResource = 2;
    static constexpr const char *kCaption = "Scene Properties";
    static constexpr int32_t kWidth = 295;
    static constexpr int32_t kHeight = 283;
    static constexpr int32_t kHelpContext = 107;

    static constexpr int32_t kIdEditBackground = 101;
    static constexpr int32_t kIdTransitions = 102;
    static constexpr int32_t kIdPlayCount = 103;
    static constexpr int32_t kIdGoToUrl = 104;
    static constexpr int32_t kIdFrameInterval = 105;
    static constexpr int32_t kIdFrameIntervalLabel = 106;
    static constexpr int32_t kIdEndActionFrame = 107;
    static constexpr int32_t kIdNameLabel = 108;
    static constexpr int32_t kIdName = 109;
    static constexpr int32_t kIdDuration = 110;
    static constexpr int32_t kIdDurationUnit = 111;
    static constexpr int32_t kIdFrameIntervalUnit = 112;
    static constexpr int32_t kIdTimesLabel = 113;
    static constexpr int32_t kIdLayersLabel = 114;
    static constexpr int32_t kIdBackgroundSwatch = 115;
    static constexpr int32_t kIdGoToScene = 116;
    static constexpr int32_t kIdEndAction = 117;
    static constexpr int32_t kIdNeverEndsNote = 118;
    static constexpr int32_t kIdBackgroundLabel = 119;
    static constexpr int32_t kIdEditEndAction = 120;
    static constexpr int32_t kIdDefaultEndAction = 121;
    static constexpr int32_t kIdCommonBackground = 122;
    static constexpr int32_t kIdCommonForeground = 123;
    static constexpr int32_t kIdLifecycleGroup = 130;
    static constexpr int32_t kIdNeverEnds = 131;
    static constexpr int32_t kIdEndsAfter = 132;
    static constexpr int32_t kIdLoopingLabel = 133;
    static constexpr int32_t kIdRepeatForever = 134;
    static constexpr int32_t kIdPlay = 135;
    static constexpr int32_t kIdActionLabel = 136;

    // Accepted ranges (ms for the times).
    static constexpr int32_t kDurationMin = 0;
    static constexpr int32_t kDurationMax = 600000;
    static constexpr int32_t kFrameIntervalMin = 40;
    static constexpr int32_t kFrameIntervalMax = 1000;
    static constexpr int32_t kPlayCountMin = 1;
    static constexpr int32_t kPlayCountMax = 100;
    // The duration stored for a scene that never ends, and shown instead of it.
    static constexpr int32_t kNeverEndsDuration = 0x7FFFFFFF;
    static constexpr int32_t kNeverEndsShown = 10000;
    // The most characters taken from the name and from each number.
    static constexpr size_t kNameLimit = 49;
    static constexpr size_t kNumberLimit = 9;

    static constexpr const char *kDefaultEndActionText =
        "Go to the next scene in the sequence (default)";
    static constexpr const char *kInvalidNameText = "Invalid scene name";
    static constexpr const char *kBoxCaption = "Kivo";
    static constexpr const char *kRangeText = "Value is not in the range %ld to %ld.";
    static constexpr const char *kColorWarningCaption =
        "Warning: scene color different to production background";
    static constexpr const char *kColorWarningText =
        "You have set this scene's background color to a different color to that of the "
        "production background color. If you wish to fade images in this scene you should be "
        "aware that they will fade to the production background color, not the scene "
        "background color. You can change the production background color to match this scene "
        "via Edit | Production Properties...";
    static constexpr const char *kCloseText = "Close";

    // The controls that follow the lifecycle choice: all are disabled first, then enabled
    // step by step.
    static const std::vector<int32_t> &lifecycleIds();

    // Edits the end action in its dialog (go to scene, go to URL); true on OK.
    using ActionEditor = std::function<bool(ActionScript &action)>;

    SceneDetailsForm(Scene &scene, StudioProductionManager &manager);

    Scene &getScene() const { return scene; }

    // The lifecycle choice; the radio buttons set them.
    bool neverEnds = false;
    bool repeatForever = false;
    // The controls' values.
    std::string name;
    std::string frameInterval;
    std::string duration;
    std::string playCount;
    bool commonBackground = false;
    bool commonForeground = false;
    // Set once a button changed the scene at once: Cancel then reads "Close".
    bool changedAtOnce = false;

    // Whether each lifecycle control is enabled for the present choice, in lifecycleIds order.
    bool lifecycleEnabled(int32_t id) const;
    // The end action's description, or the default text without one.
    std::string endActionText() const;

    // OK's checks in order: the enabled numbers against their ranges (frame interval,
    // duration, play count), then the name. The first problem's box, with the edit to focus.
    std::optional<platform::MessageRequest> check(int32_t *badId = nullptr) const;
    // Writes the values into the scene and tells its observers. Call after `check`.
    void store() const;
    // The warning shown after OK when the scene's background differs from the production's.
    std::optional<platform::MessageRequest> colorWarning() const;

    // The buttons that act at once. Each answers whether it changed the scene.
    // A new end action of the kind (ActionKind::GoToScene or GoToUrl), kept on OK.
    bool newEndAction(uint8_t kind, const ActionEditor &editor);
    bool editEndAction(const ActionEditor &editor);
    // The scene goes on to the next scene: its end action is destroyed.
    void defaultEndAction();
    // The production manager's colour dialog on the scene's background colour.
    bool chooseBackground();

    // A number as stored: decimal text of at most kNumberLimit characters; anything else 0.
    static int32_t numberOf(const std::string &text);

private:
    Scene &scene;
    StudioProductionManager &manager;
};
