#pragma once
// "Menu Item Appearance" ("Button Color, Fill, Border Properties" for a button): the item
// height, the background fill with its two colours, the bullets (colour, side, stock shape),
// the border (colour, width, sides) and whether a description box shows the items'
// descriptions. OK hands the checked decorations to the menu; what the dialog made and the
// menu did not take is freed whatever the answer.

#include "platform/gui/Dialog.h"

#include <memory>

class ColorSwatch;
namespace platform {
class Canvas;
}
class MenuActor;
class MenuAppearanceForm;

class MenuPropertiesDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdHoverColor = 101;
    static constexpr int32_t kIdHoverSwatch = 102;
    static constexpr int32_t kIdDescriptions = 103;
    static constexpr int32_t kIdBulletLeft = 104;
    static constexpr int32_t kIdBulletRight = 106;
    static constexpr int32_t kIdFill = 107;
    static constexpr int32_t kIdItemHeight = 108;
    static constexpr int32_t kIdBulletColor = 110;
    static constexpr int32_t kIdNormalSwatch = 111;
    static constexpr int32_t kIdBulletSwatch = 112;
    static constexpr int32_t kIdNormalColor = 113;
    static constexpr int32_t kIdBullets = 114;
    static constexpr int32_t kIdBorder = 115;
    static constexpr int32_t kIdBorderColor = 116;
    static constexpr int32_t kIdBorderSwatch = 117;
    static constexpr int32_t kIdBorderTop = 118;
    static constexpr int32_t kIdBorderWidth = 120;
    static constexpr int32_t kIdBorderBottom = 122;
    static constexpr int32_t kIdBorderLeft = 123;
    static constexpr int32_t kIdBorderRight = 124;
    static constexpr int32_t kIdBulletStyle = 125;
    static constexpr int32_t kIdHeightLabel = 126;
    static constexpr int32_t kIdStyleLabel = 127;
    static constexpr int32_t kIdWidthLabel = 128;
    static constexpr int32_t kIdBorderFrame = 129;
    static constexpr int32_t kHelpContext = 114;
    static constexpr const char *kButtonCaption = "Button Color, Fill, Border Properties";

    MenuPropertiesDialog(platform::Control *parent, MenuActor &menu);
    ~MenuPropertiesDialog() override;

    virtual void okPressed();
    virtual void helpPressed();
    // Fills a swatch with its working colour.
    virtual void drawSwatch(int32_t id, platform::Canvas &canvas, const platform::Rect &area);

protected:
    void setupWindow() override;
    void toControls() override;

private:
    void chooseColor(uint32_t &color);

    std::unique_ptr<MenuAppearanceForm> form;
    std::unique_ptr<ColorSwatch> swatches[4];
};
