#pragma once
// The Grid Options dialog: shows a roduz's grid settings (dots shown, snapping, the step) and,
// once OK finds a step of 1 to 400 pixels, gives them back to the roduz with apply().

#include "platform/gui/Dialog.h"

#include <cstdint>

class HvRoduzCore;

class GridOptionsDlg : public platform::Dialog {
public:
    static constexpr int32_t kResource = 1079;
    static constexpr int32_t kIdShowGrid = 101;
    static constexpr int32_t kIdSnapToGrid = 102;
    static constexpr int32_t kIdSizeLabel = 103;
    static constexpr int32_t kIdGridSize = 104;
    static constexpr int32_t kIdPixelsLabel = 105;
    static constexpr int32_t kMinGridSize = 1;
    static constexpr int32_t kMaxGridSize = 400;

    // The roduz is not owned; its settings are copied now.
    GridOptionsDlg(HvRoduzCore *roduz, platform::Control *parent);

    // After OK: both steps become the value, the check boxes the flags; the roduz stores the
    // settings and repaints.
    void apply();

    int32_t gridSize() const { return size; }
    bool showGrid() const { return visible; }
    bool snapToGrid() const { return snap; }

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    HvRoduzCore *roduz;
    int32_t size = 0;
    bool visible = false;
    bool snap = false;
};
