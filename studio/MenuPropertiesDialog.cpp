/*
 * Edits a menu's appearance through a MenuAppearanceForm that holds a working copy of every
 * setting. toControls copies the form into the controls. The four colour buttons write straight
 * into the form's colour fields through the production manager's colour chooser, and the swatches
 * are painted from those fields, so a new colour shows before OK. okPressed copies the controls
 * back into the form and then calls take(). The form's values reach the menu only through that
 * take().
 */
#include "studio/MenuPropertiesDialog.h"

#include "document/elements/Actor.h"
#include "document/menus/BorderDecoration.h"
#include "document/menus/MenuActor.h"
#include "document/production/ProductionManager.h"
#include "document/shapes/StockShapeLibrary.h"
#include "platform/Canvas.h"
#include "studio/ColorSwatch.h"
#include "studio/MenuAppearanceForm.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using D = MenuPropertiesDialog;

// Each row gives an id, a kind, a rectangle and a caption. The four border-side check boxes sit
// around kIdBorderFrame, which spans x 160 to 210 and y 140 to 156: Left is at x 146, Right at x
// 214, Top at y 127 and Bottom at y 159. Left carries the Group style and Right follows it.
const platform::DialogControl kRows[] = {
    {D::kIdHeightLabel, ControlKind::Label, {7, 9, 90, 8}, "Height of item (pixels)"},
    {D::kIdItemHeight, ControlKind::ComboBox, {100, 7, 40, 80}, "", DialogStyle::Editable},
    {D::kIdFill, ControlKind::CheckBox, {7, 26, 120, 10}, "Fill menu item background"},
    {D::kIdNormalColor, ControlKind::Button, {15, 40, 70, 14}, "Normal color..."},
    {D::kIdNormalSwatch, ControlKind::Frame, {90, 40, 30, 14}, "", DialogStyle::Sunken},
    {D::kIdHoverColor, ControlKind::Button, {130, 40, 70, 14}, "Mouse over color..."},
    {D::kIdHoverSwatch, ControlKind::Frame, {205, 40, 30, 14}, "", DialogStyle::Sunken},
    {D::kIdBullets, ControlKind::CheckBox, {7, 62, 60, 10}, "Bullets"},
    {D::kIdBulletColor, ControlKind::Button, {15, 76, 70, 14}, "Bullet Color..."},
    {D::kIdBulletSwatch, ControlKind::Frame, {90, 76, 30, 14}, "", DialogStyle::Sunken},
    {D::kIdBulletLeft, ControlKind::RadioButton, {130, 78, 35, 10}, "Left", DialogStyle::Group},
    {D::kIdBulletRight, ControlKind::RadioButton, {170, 78, 35, 10}, "Right"},
    {D::kIdStyleLabel, ControlKind::Label, {15, 96, 50, 8}, "Bullet Style:"},
    {D::kIdBulletStyle, ControlKind::ComboBox, {70, 94, 90, 80}, ""},
    {D::kIdBorder, ControlKind::CheckBox, {7, 114, 60, 10}, "Border"},
    {D::kIdBorderColor, ControlKind::Button, {15, 128, 70, 14}, "Border Color..."},
    {D::kIdBorderSwatch, ControlKind::Frame, {90, 128, 30, 14}, "", DialogStyle::Sunken},
    {D::kIdWidthLabel, ControlKind::Label, {15, 148, 70, 8}, "Thickness of border"},
    {D::kIdBorderWidth, ControlKind::ComboBox, {90, 146, 30, 80}, "", DialogStyle::Editable},
    {D::kIdBorderFrame, ControlKind::Frame, {160, 140, 50, 16}, "", DialogStyle::Sunken},
    {D::kIdBorderLeft, ControlKind::CheckBox, {146, 144, 12, 10}, ""},
    {D::kIdBorderRight, ControlKind::CheckBox, {214, 144, 12, 10}, ""},
    {D::kIdBorderTop, ControlKind::CheckBox, {180, 127, 12, 10}, ""},
    {D::kIdBorderBottom, ControlKind::CheckBox, {180, 159, 12, 10}, ""},
    {D::kIdDescriptions,
     ControlKind::CheckBox,
     {7, 176, 200, 10},
     "Display description in a multiline text actor"},
    {platform::kIdOk, ControlKind::DefaultButton, {76, 194, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {132, 194, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {188, 194, 50, 14}, "Help"},
};
// The dialog is 245 wide and 214 high, and kHelpContext is its help context.
const platform::DialogTemplate kLayout{20,  "Menu Item Appearance", 245,
                                       214, D::kHelpContext,        kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// These ids are in the order of swatches[]: setupWindow makes swatches[n] for kSwatchIds[n], so
// this order and the array must stay in step.
const int32_t kSwatchIds[4] = {D::kIdNormalSwatch, D::kIdHoverSwatch, D::kIdBulletSwatch,
                               D::kIdBorderSwatch};

} // namespace

// The form is built from the menu here, so its values exist before toControls reads them. Each
// colour button passes a reference to its own form field, which is the field chooseColor writes
// into.
MenuPropertiesDialog::MenuPropertiesDialog(platform::Control *parent, MenuActor &menu)
    : Dialog(kLayout, parent), form(std::make_unique<MenuAppearanceForm>(menu)) {
    onCommand(platform::kIdOk, [this] { okPressed(); });
    onCommand(kIdNormalColor, [this] { chooseColor(form->highlightNormal); });
    onCommand(kIdHoverColor, [this] { chooseColor(form->highlightHover); });
    onCommand(kIdBulletColor, [this] { chooseColor(form->bulletColor); });
    onCommand(kIdBorderColor, [this] { chooseColor(form->borderColor); });
}

MenuPropertiesDialog::~MenuPropertiesDialog() = default;

void MenuPropertiesDialog::setupWindow() {
    Dialog::setupWindow();
    // The null check makes the swatches only once, so a second setupWindow keeps the existing
    // ones. Each callback captures its own id, which tells drawSwatch which colour to paint.
    for (int n = 0; n < 4; ++n) {
        const int32_t id = kSwatchIds[n];
        if (!swatches[n])
            swatches[n] = std::make_unique<ColorSwatch>(
                *this, id, [this, id](platform::Canvas &canvas, const platform::Rect &area) {
                    drawSwatch(id, canvas, area);
                });
    }
}

void MenuPropertiesDialog::toControls() {
    const MenuAppearanceForm &f = *form;
    if (f.menu().isButton())
        setCaption(kButtonCaption);
    // Each list is cleared before it is filled, so running toControls again does not duplicate
    // entries.
    clearList(kIdItemHeight);
    for (const std::string &choice : MenuAppearanceForm::heightChoices())
        addString(kIdItemHeight, choice);
    // The height box is editable, so the text is set after the choices are added and may be a
    // value that is not among them.
    setText(kIdItemHeight, f.itemHeightText);
    setChecked(kIdFill, f.hasHighlight);
    setChecked(kIdBullets, f.hasBullets);
    setChecked(kIdBulletLeft, f.bulletsLeft);
    setChecked(kIdBulletRight, !f.bulletsLeft);
    clearList(kIdBulletStyle);
    // One entry is added per stock shape, in library order, with an empty string for a missing
    // shape. List index n therefore stays shape n, and bulletShape can be used directly as the
    // selection. With no manager or no library, the list stays empty.
    ProductionManager *manager = getProductionManager();
    if (StockShapeLibrary *shapes = manager ? manager->getStockShapes() : nullptr) {
        for (size_t n = 0; n < shapes->getShapeCount(); ++n) {
            Actor *shape = shapes->getShape(static_cast<int32_t>(n));
            addString(kIdBulletStyle, shape ? shape->getName() : "");
        }
    }
    setSelection(kIdBulletStyle, f.bulletShape);
    setChecked(kIdBorder, f.hasBorder);
    clearList(kIdBorderWidth);
    for (const std::string &choice : MenuAppearanceForm::borderWidthChoices())
        addString(kIdBorderWidth, choice);
    setText(kIdBorderWidth, f.borderWidthText);
    // Each side box shows one bit of borderSides. For example, kLeftBit | kTopBit checks Left and
    // Top and leaves Right and Bottom clear.
    setChecked(kIdBorderLeft, (f.borderSides & BorderDecoration::kLeftBit) != 0);
    setChecked(kIdBorderRight, (f.borderSides & BorderDecoration::kRightBit) != 0);
    setChecked(kIdBorderTop, (f.borderSides & BorderDecoration::kTopBit) != 0);
    setChecked(kIdBorderBottom, (f.borderSides & BorderDecoration::kBottomBit) != 0);
    setChecked(kIdDescriptions, f.showDescriptions);
    // For a button the description check box still shows the form's value, but it is disabled.
    enable(kIdDescriptions, !f.menu().isButton());
}

void MenuPropertiesDialog::drawSwatch(int32_t id, platform::Canvas &canvas,
                                      const platform::Rect &area) {
    uint32_t color = 0;
    switch (id) {
    case kIdNormalSwatch:
        color = form->highlightNormal;
        break;
    case kIdHoverSwatch:
        color = form->highlightHover;
        break;
    case kIdBulletSwatch:
        color = form->bulletColor;
        break;
    // kIdBorderSwatch and any id not listed above both paint the border colour.
    default:
        color = form->borderColor;
        break;
    }
    canvas.fillRect(area, platform::Brush::solid(color));
}

void MenuPropertiesDialog::chooseColor(uint32_t &color) {
    ProductionManager *manager = getProductionManager();
    // A colour counts as chosen only when the chooser answers 1. With no manager or any other
    // answer, the field keeps its value and nothing is repainted.
    if (!manager || manager->chooseColor(nullptr, color) != 1)
        return;
    // All four swatches are repainted, not only the one that changed. Slots that are still null,
    // before setupWindow, are skipped.
    for (auto &swatch : swatches)
        if (swatch)
            swatch->repaint();
}

void MenuPropertiesDialog::okPressed() {
    // When closeIfValid answers false, no control is read and take() is not called, so the form
    // keeps its earlier values.
    if (!closeIfValid())
        return;
    MenuAppearanceForm &f = *form;
    f.itemHeightText = text(kIdItemHeight);
    f.hasHighlight = checked(kIdFill);
    f.hasBullets = checked(kIdBullets);
    // Only Left is read; false means right. This mirrors toControls, which checks Right as
    // !bulletsLeft.
    f.bulletsLeft = checked(kIdBulletLeft);
    // A negative selection, meaning nothing is chosen, becomes 0, the first stock shape.
    f.bulletShape = std::max(0, selection(kIdBulletStyle));
    f.hasBorder = checked(kIdBorder);
    f.borderWidthText = text(kIdBorderWidth);
    // The mask is rebuilt from zero, so an unchecked side clears its bit. Checking Left and Bottom
    // gives kLeftBit | kBottomBit.
    uint8_t sides = 0;
    if (checked(kIdBorderLeft))
        sides |= BorderDecoration::kLeftBit;
    if (checked(kIdBorderRight))
        sides |= BorderDecoration::kRightBit;
    if (checked(kIdBorderTop))
        sides |= BorderDecoration::kTopBit;
    if (checked(kIdBorderBottom))
        sides |= BorderDecoration::kBottomBit;
    f.borderSides = sides;
    f.showDescriptions = checked(kIdDescriptions);
    // take() comes last, after every field has been copied from the controls.
    f.take();
}

void MenuPropertiesDialog::helpPressed() { press(platform::kIdHelp); }
