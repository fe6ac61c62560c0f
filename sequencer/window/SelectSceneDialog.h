#pragma once
// The "Select Scene" dialog of the scene-navigation actions: go to the next, the previous or
// the last-shown scene, rewind the scene, or go to a scene chosen from the production's list.
// The list is usable only for "Go to specified scene:". OK writes the action; Cancel changes
// nothing.

#include "platform/gui/Dialog.h"

#include <cstdint>

class ActionScript;

class SelectSceneDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 4;
    static constexpr int32_t kIdNext = 101;
    static constexpr int32_t kIdPrevious = 102;
    static constexpr int32_t kIdBack = 103;
    static constexpr int32_t kIdRewind = 104;
    // The rewind time and its unit: never shown.
    static constexpr int32_t kIdRewindTime = 105;
    static constexpr int32_t kIdRewindUnit = 106;
    static constexpr int32_t kIdGoTo = 107;
    static constexpr int32_t kIdScenes = 108;
    static constexpr int32_t kIdGroup = 109;
    static constexpr int32_t kIdNote = 110;

    // The action is not owned; the scenes are those of the current production. `unused` is
    // accepted for the callers' sake and changes nothing.
    SelectSceneDialog(platform::Control *parent, ActionScript &action, int32_t unused = 0);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    // The radio button that is on, 0 for none.
    int32_t choice() const;
    void enableForChoice();

    ActionScript &action;
};
