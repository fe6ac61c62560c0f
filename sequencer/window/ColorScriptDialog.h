#pragma once
// The "Action Properties" dialog of a colour change ("Color Action"): besides the times and
// the profile, the "Color" button that opens the colour chooser and a swatch of the chosen
// colour. OK writes the colour with the rest.

#include "sequencer/window/ScriptConfigurationDialog.h"

class ColorScript;

class ColorScriptDialog : public ScriptConfigurationDialog {
public:
    // The script is not owned.
    ColorScriptDialog(platform::Control *parent, ColorScript &script);

protected:
    void createValueControls() override;

private:
    void colorClicked();
    void drawSwatch(platform::Canvas &canvas, const platform::OwnerDrawnItem &item);
};
