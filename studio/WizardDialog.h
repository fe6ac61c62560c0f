#pragma once
// The base of the studio's wizards: a dialog with a side picture whose OK closes it, applies
// the wizard's changes, shows the current scene afresh (the stage and the sequencer follow the
// rebuilt actors) and lays the text of every "Set multiline text" action out again.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <memory>

class ColorSwatch;

class WizardDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdPicture = 101;
    static constexpr int32_t kHelpContext = 115;
    // The side picture's size in pixels.
    static constexpr int32_t kPictureWidth = 90;
    static constexpr int32_t kPictureHeight = 285;

    WizardDialog(const platform::DialogTemplate &layout, platform::Control *parent);
    ~WizardDialog() override;

    // Button 1: closes as OK does, then apply, the scene shown afresh, refreshTextScripts.
    virtual void okPressed();
    virtual void helpPressed();
    // The wizard's changes; nothing here.
    virtual void apply() {}
    // Every "Set multiline text" action of the current production laid out again.
    virtual void refreshTextScripts();
    // Which picture the side shows.
    virtual int32_t bitmapId() const { return 6; }
    // The frame control the side picture covers.
    virtual int32_t pictureId() const { return kIdPicture; }

protected:
    void setupWindow() override;

private:
    std::unique_ptr<ColorSwatch> picture;
};
