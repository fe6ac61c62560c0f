/*
 * Adds a Color button and an owner-drawn swatch to the general script configuration dialog. The
 * chosen colour lives in the base dialog's form, and the swatch is always painted from it. The
 * constructor hooks up both handlers, and createValueControls makes the two controls visible.
 */
#include "sequencer/window/ColorScriptDialog.h"

#include "document/paths/ColorScript.h"
#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

namespace {

// ProductionManager::chooseColor's answer when a colour was chosen.
constexpr int kColorChosen = 1;

} // namespace

ColorScriptDialog::ColorScriptDialog(platform::Control *parent, ColorScript &script)
    : ScriptConfigurationDialog(parent, script) {
    onCommand(kIdColor, [this] { colorClicked(); });
    onDrawItem(kIdSwatch, [this](platform::Canvas &canvas, const platform::OwnerDrawnItem &item) {
        drawSwatch(canvas, item);
    });
}

void ColorScriptDialog::createValueControls() {
    setVisible(kIdColor, true);
    setVisible(kIdSwatch, true);
}

// The chooser starts from the form's colour. Only the answer kColorChosen stores the new colour
// and repaints the swatch. Any other answer, or a missing manager, leaves the colour unchanged.
void ColorScriptDialog::colorClicked() {
    ProductionManager *manager = getProductionManager();
    uint32_t color = form.chosenColor();
    if (manager && manager->chooseColor(nullptr, color) == kColorChosen) {
        form.setChosenColor(color);
        repaint(kIdSwatch);
    }
}

// The stored colour goes through resolveColor before it fills the swatch.
void ColorScriptDialog::drawSwatch(platform::Canvas &canvas, const platform::OwnerDrawnItem &item) {
    canvas.fillRect(item.rect, platform::Brush::solid(platform::resolveColor(form.chosenColor())));
}
