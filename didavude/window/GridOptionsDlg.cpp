/*
 * Lays out the Grid Options dialog once and fills it from a roduz. The constructor copies the
 * settings, toControls shows them, fromControls checks the typed step and takes the values back,
 * and apply hands them to the roduz.
 */
#include "didavude/window/GridOptionsDlg.h"

#include "didavude/HvRoduzCore.h"

#include <string>

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogTemplate;

namespace {

const DialogControl kRows[] = {
    {platform::kIdOk, ControlKind::DefaultButton, {186, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {186, 26, 50, 14}, "Cancel"},
    {GridOptionsDlg::kIdShowGrid, ControlKind::CheckBox, {20, 9, 60, 12}, "Show grid"},
    {GridOptionsDlg::kIdSnapToGrid, ControlKind::CheckBox, {20, 24, 60, 12}, "Snap to grid"},
    {GridOptionsDlg::kIdSizeLabel, ControlKind::Label, {20, 47, 36, 8}, "Grid size"},
    {GridOptionsDlg::kIdGridSize, ControlKind::Edit, {56, 44, 32, 12}, ""},
    {GridOptionsDlg::kIdPixelsLabel, ControlKind::Label, {92, 47, 60, 8}, "pixels."},
};
const DialogTemplate kLayout{GridOptionsDlg::kResource, "Grid Options", 240, 69, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

GridOptionsDlg::GridOptionsDlg(HvRoduzCore *roduz, platform::Control *parent)
    : platform::Dialog(kLayout, parent), roduz(roduz) {
    // Without a roduz the fields keep zero and false, so the box shows 0, which fromControls
    // rejects.
    if (roduz) {
        // Only the horizontal step is read; apply sets both steps to it.
        size = roduz->getGridSize().cx;
        visible = roduz->getGridVisible();
        snap = roduz->getSnapToGrid();
    }
}

void GridOptionsDlg::toControls() {
    setChecked(kIdShowGrid, visible);
    setChecked(kIdSnapToGrid, snap);
    // The step is shown as an unsigned number.
    setText(kIdGridSize, std::to_string(static_cast<uint32_t>(size)));
}

std::optional<platform::MessageRequest> GridOptionsDlg::fromControls() {
    const std::string text = this->text(kIdGridSize);
    // An unsigned number: a sign is not part of one.
    const std::optional<int32_t> value =
        text.find_first_of("+-") == std::string::npos ? integer(kIdGridSize) : std::nullopt;
    if (!value || *value < kMinGridSize || *value > kMaxGridSize) {
        platform::MessageRequest problem;
        problem.text =
            "Illegal value entered for grid size. Please enter a value in the range 1-400.";
        problem.caption = "Invalid grid size";
        problem.icon = platform::MessageIcon::Warning;
        return problem;
    }
    // The members change only once the step is valid, so a rejected entry leaves them as they
    // were.
    size = *value;
    visible = checked(kIdShowGrid);
    snap = checked(kIdSnapToGrid);
    return std::nullopt;
}

void GridOptionsDlg::apply() {
    if (!roduz)
        return;
    roduz->setGridSize(size, size);
    roduz->setGridVisible(visible);
    roduz->setSnapToGrid(snap);
    roduz->syncGridSettings(true);
    roduz->invalidateAll();
}
