#pragma once
// The "Transitions" dialog of a scene: how the scene appears (one of 13 transitions), how fast,
// and the transition's colour shown in a swatch. OK stores the three in the scene; Cancel
// changes nothing.

#include "platform/gui/Dialog.h"

#include <cstdint>

class Scene;

class TransitionDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 13;
    static constexpr const char *kCaption = "Transitions";
    static constexpr int32_t kHelpContext = 102;
    static constexpr int32_t kIdGroup = 101;
    static constexpr int32_t kIdKind = 102;
    static constexpr int32_t kIdSpeed = 103;
    static constexpr int32_t kIdKindLabel = 104;
    static constexpr int32_t kIdSpeedLabel = 105;
    static constexpr int32_t kIdSwatch = 106;
    static constexpr int32_t kIdColor = 107;

    // The scene is not owned.
    TransitionDialog(platform::Control *parent, Scene &scene);

    uint32_t getColor() const { return color; }

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    void chooseColor();

    // The colour being edited, from the scene's until OK.
    uint32_t color;
    Scene &scene;
};
