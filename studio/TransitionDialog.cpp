/*
 * Edits a scene's transition kind, speed and colour. toControls fills both lists from Scene's
 * names, so a list index equals the stored value. The colour lives in a local field: the chooser
 * changes it, the owner-drawn swatch paints it, and fromControls writes it together with the two
 * selections.
 */
#include "studio/TransitionDialog.h"

#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using D = TransitionDialog;

// ProductionManager::chooseColor's answer when a colour was chosen.
constexpr int kColorChosen = 1;

const platform::DialogControl kRows[] = {
    {D::kIdGroup, ControlKind::GroupBox, {7, 4, 240, 108}, "Scene transition"},
    {D::kIdKindLabel, ControlKind::Label, {16, 20, 60, 8}, "Transition"},
    {D::kIdKind, ControlKind::ComboBox, {80, 18, 156, 120}, ""},
    {D::kIdSpeedLabel, ControlKind::Label, {16, 44, 60, 8}, "Speed"},
    {D::kIdSpeed, ControlKind::ComboBox, {80, 42, 156, 80}, ""},
    {D::kIdColor, ControlKind::Button, {16, 70, 80, 14}, "&Transition Color"},
    {D::kIdSwatch, ControlKind::Frame, {104, 70, 52, 14}, "", DialogStyle::OwnerDrawn},
    {platform::kIdOk, ControlKind::DefaultButton, {256, 8, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {256, 25, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {256, 42, 50, 14}, "Help"},
};
// The resource number, caption and help context come from the class's constants.
const platform::DialogTemplate kLayout{D::kResource, D::kCaption, 313, 119, D::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

// The swatch is painted from the local colour passed through resolveColor, the same value
// fromControls stores.
TransitionDialog::TransitionDialog(platform::Control *parent, Scene &scene)
    : platform::Dialog(kLayout, parent), color(scene.getTransitionColor()), scene(scene) {
    onCommand(kIdColor, [this] { chooseColor(); });
    onDrawItem(kIdSwatch, [this](platform::Canvas &canvas, const platform::OwnerDrawnItem &item) {
        canvas.fillRect(item.rect, platform::Brush::solid(platform::resolveColor(color)));
    });
}

// Each list is cleared first, so a repeated call does not append its names twice; the scene's kind
// and speed are selected by index.
void TransitionDialog::toControls() {
    clearList(kIdKind);
    for (int kind = 0; kind < Scene::kTransitionKindCount; ++kind)
        addString(kIdKind, Scene::transitionKindName(kind));
    setSelection(kIdKind, scene.getTransitionKind());
    clearList(kIdSpeed);
    for (int speed = 0; speed < Scene::kTransitionSpeedCount; ++speed)
        addString(kIdSpeed, Scene::transitionSpeedName(speed));
    setSelection(kIdSpeed, scene.getTransitionSpeed());
}

// A negative selection leaves the scene's value; the colour is always written. Returning no
// message accepts the input.
std::optional<platform::MessageRequest> TransitionDialog::fromControls() {
    // A list left without a selection keeps the scene's value.
    const int32_t kind = selection(kIdKind);
    const int32_t speed = selection(kIdSpeed);
    if (kind >= 0)
        scene.setTransitionKind(static_cast<uint8_t>(kind));
    if (speed >= 0)
        scene.setTransitionSpeed(static_cast<uint8_t>(speed));
    scene.setTransitionColor(platform::resolveColor(color));
    return std::nullopt;
}

// Only an answer equal to kColorChosen repaints the swatch.
void TransitionDialog::chooseColor() {
    ProductionManager *manager = getProductionManager();
    if (manager && manager->chooseColor(nullptr, color) == kColorChosen)
        repaint(kIdSwatch);
}
