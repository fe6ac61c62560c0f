/*
 * Implements the wizard base dialog. The constructor routes the OK button to okPressed.
 * setupWindow adds a side picture once the dialog's controls exist; paintPicture draws it in code
 * through a ColorSwatch laid over the picture frame. okPressed validates and closes first, then
 * applies the subclass's changes, sets the current scene again and refreshes text layouts, in that
 * order.
 */
#include "studio/WizardDialog.h"

#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "studio/ColorSwatch.h"
#include "studio/TextScriptRefreshVisitor.h"

namespace {

// The side picture, drawn here rather than loaded: bands from deep blue to pale sky with a
// few steps suggesting a path, in the picture's 90 x 285 pixels from the top-left.
void paintPicture(platform::Canvas &canvas, const platform::Rect &area) {
    // Clipped to both the area and the picture's own size, so a smaller frame shows only the
    // picture's top-left part.
    const int32_t height = std::min(area.bottom, WizardDialog::kPictureHeight);
    const int32_t width = std::min(area.right, WizardDialog::kPictureWidth);
    for (int32_t y = 0; y < height; y += 5) {
        // The shade grows from 60 at the top; for example y = 140 gives 60 + 160 * 140 / 285 =
        // 138, and the last band, y = 280, gives 217.
        const uint32_t shade = static_cast<uint32_t>(60 + 160 * y / WizardDialog::kPictureHeight);
        // With red in the low byte, blue stays at F0, green is the shade and red is half of it.
        const uint32_t color = (0xF0u << 16) | (shade << 8) | (shade / 2);
        canvas.fillRect(platform::Rect{0, y, width, std::min(height, y + 5)},
                        platform::Brush::solid(color));
    }
    for (int32_t step = 0; step < 4; ++step) {
        // Each step sits 50 pixels above the last and 15 further right, the lowest 40 pixels above
        // the bottom.
        const int32_t top = height - 40 - step * 50;
        canvas.fillRect(platform::Rect{10 + step * 15, top, 40 + step * 15, top + 8},
                        platform::Brush::solid(0xFFFFFF));
    }
}

} // namespace

WizardDialog::WizardDialog(const platform::DialogTemplate &layout, platform::Control *parent)
    : Dialog(layout, parent) {
    onCommand(platform::kIdOk, [this] { okPressed(); });
}

WizardDialog::~WizardDialog() = default;

void WizardDialog::setupWindow() {
    Dialog::setupWindow();
    // Made once, and only when the frame control exists and bitmapId still returns the base value.
    if (hasControl(pictureId()) && !picture && bitmapId() == 6)
        picture = std::make_unique<ColorSwatch>(*this, pictureId(), paintPicture);
}

void WizardDialog::okPressed() {
    // A page that fails validation keeps the dialog open, and nothing is applied.
    if (!closeIfValid())
        return;
    apply();
    // Setting the current scene to itself shows it afresh, with any actors that apply rebuilt.
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentScene(manager->getCurrentScene(), nullptr);
    refreshTextScripts();
}

void WizardDialog::helpPressed() { press(platform::kIdHelp); }

void WizardDialog::refreshTextScripts() {
    ProductionManager *manager = getProductionManager();
    Production *production = manager ? manager->getProduction() : nullptr;
    if (!production)
        return;
    TextScriptRefreshVisitor visitor;
    production->accept(visitor);
}
