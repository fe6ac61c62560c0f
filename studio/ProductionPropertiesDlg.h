#pragma once
// The "Production Properties" dialog: the production's size (changed at once with "Edit
// size..."), the size lock, the player's play count and quick start, the image and audio
// folders, the cab-file option, and the production's background and foreground colours shown
// in two swatches, with a button that gives every scene the background colour at once. It
// edits a ProductionPropertiesForm, which the caller stores after OK.

#include "platform/gui/Dialog.h"
#include "studio/ProductionPropertiesForm.h"

#include <memory>

namespace platform {
class DrawingWindow;
}

class ProductionPropertiesDlg : public platform::Dialog {
public:
    ProductionPropertiesDlg(platform::Control *parent, ProductionPropertiesForm &form);
    ~ProductionPropertiesDlg() override;

    // The colour swatches, for reading their pixels.
    platform::DrawingWindow &backgroundSwatch() { return *background; }
    platform::DrawingWindow &foregroundSwatch() { return *foreground; }

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    class Swatch;

    void editSize();
    void editBackground();
    void editForeground();
    void applyBackgroundToAllScenes();
    void repaintSwatches();

    ProductionPropertiesForm &form;
    std::unique_ptr<Swatch> backgroundPainter;
    std::unique_ptr<Swatch> foregroundPainter;
    std::unique_ptr<platform::DrawingWindow> background;
    std::unique_ptr<platform::DrawingWindow> foreground;
};
