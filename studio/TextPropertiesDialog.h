#pragma once
// "Text Properties": the caption style of a menu or a lone text actor: normal colour, mouse-over
// colour and bold, and the font, each shown on a sample of the text. The option flags decide
// which controls are offered (see TextPropertiesForm); OK writes the decoration, Cancel nothing.

#include "platform/gui/Dialog.h"

#include <memory>
#include <string>

class ColorSwatch;
namespace platform {
class Canvas;
}
class TextDecoration;
class TextPropertiesForm;

class TextPropertiesDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdNormalSwatch = 101;
    static constexpr int32_t kIdNormalColor = 102;
    static constexpr int32_t kIdFont = 103;
    static constexpr int32_t kIdMouseOverGroup = 104;
    static constexpr int32_t kIdHoverColor = 105;
    static constexpr int32_t kIdHoverSwatch = 106;
    static constexpr int32_t kIdBold = 107;
    static constexpr int32_t kIdNormalGroup = 110;
    static constexpr int32_t kHelpContext = 116;

    // `caption` is not shown; `sampleText` is what the swatches show.
    TextPropertiesDialog(platform::Control *parent, TextDecoration &decoration,
                         const std::string &caption, const std::string &sampleText, uint32_t flags);
    ~TextPropertiesDialog() override;

    virtual void drawSwatch(int32_t id, platform::Canvas &canvas, const platform::Rect &area);
    virtual void okPressed();
    virtual void helpPressed();

protected:
    void setupWindow() override;
    void toControls() override;

private:
    void chooseColor(uint32_t &color);
    void toggleBold();
    void chooseFont();
    void repaintSwatches();

    std::unique_ptr<TextPropertiesForm> form;
    std::string sample;
    std::unique_ptr<ColorSwatch> normalSwatch;
    std::unique_ptr<ColorSwatch> hoverSwatch;
};
