/*
 * Edits a decoration's caption style through a TextPropertiesForm, which holds working copies of
 * its font, colours and bold-on-hover flag. The colour, font and Bold commands change only the
 * form and then repaint the two swatches; each swatch draws the sample text in the form's current
 * values through drawSwatch. The form's option flags decide which controls toControls enables or
 * shows, and whether setupWindow shows the hover swatch. Only okPressed calls the form's take(),
 * so a dialog closed any other way leaves the decoration as it was.
 */
#include "studio/TextPropertiesDialog.h"

#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "stage/FontChoice.h"
#include "stage/window/FontPropertiesDlg.h"
#include "studio/ColorSwatch.h"
#include "studio/TextPropertiesForm.h"
#include "util/TextMeasure.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using D = TextPropertiesDialog;

// Each row gives a control's id, kind, rectangle and text. The Mouse Over group spans y 44 to 94
// and so encloses the hover swatch, its Color button and the Bold box; toControls enables these
// together.
const platform::DialogControl kRows[] = {
    {D::kIdNormalGroup, ControlKind::GroupBox, {7, 4, 200, 36}, "Normal"},
    {D::kIdNormalSwatch, ControlKind::Frame, {13, 16, 130, 18}, "", DialogStyle::Sunken},
    {D::kIdNormalColor, ControlKind::Button, {150, 18, 50, 14}, "Color..."},
    {D::kIdMouseOverGroup, ControlKind::GroupBox, {7, 44, 200, 50}, "Mouse Over"},
    {D::kIdHoverSwatch, ControlKind::Frame, {13, 56, 130, 18}, "", DialogStyle::Sunken},
    {D::kIdHoverColor, ControlKind::Button, {150, 58, 50, 14}, "Color..."},
    {D::kIdBold, ControlKind::CheckBox, {13, 78, 80, 10}, "Bold Text"},
    {D::kIdFont, ControlKind::Button, {7, 100, 50, 14}, "Font..."},
    {platform::kIdOk, ControlKind::DefaultButton, {45, 122, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {101, 122, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {157, 122, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{15, "Text Properties", 214, 142, D::kHelpContext, kRows};
// Built during static initialisation from kLayout, so it must stay defined after kLayout in this
// file.
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

// The caption argument is unnamed and unused. The form copies the decoration's values at
// construction, so later changes to the decoration are not seen by this dialog.
TextPropertiesDialog::TextPropertiesDialog(platform::Control *parent, TextDecoration &decoration,
                                           const std::string &, const std::string &sampleText,
                                           uint32_t flags)
    : Dialog(kLayout, parent), form(std::make_unique<TextPropertiesForm>(decoration, flags)),
      sample(sampleText) {
    onCommand(platform::kIdOk, [this] { okPressed(); });
    // The chooser gets a reference to the form's own colour field, so a chosen colour lands in the
    // working copy and not in the decoration.
    onCommand(kIdNormalColor, [this] { chooseColor(form->normalColor); });
    onCommand(kIdHoverColor, [this] { chooseColor(form->hoverColor); });
    onCommand(kIdBold, [this] { toggleBold(); });
    onCommand(kIdFont, [this] { chooseFont(); });
}

TextPropertiesDialog::~TextPropertiesDialog() = default;

// One painter factory binds each swatch's id into its callback, so a single drawSwatch serves both
// swatches and tells them apart by id.
void TextPropertiesDialog::setupWindow() {
    Dialog::setupWindow();
    const auto painter = [this](int32_t id) {
        return [this, id](platform::Canvas &canvas, const platform::Rect &area) {
            drawSwatch(id, canvas, area);
        };
    };
    // The null checks keep a repeated setupWindow from replacing swatches that already exist.
    if (!normalSwatch)
        normalSwatch =
            std::make_unique<ColorSwatch>(*this, kIdNormalSwatch, painter(kIdNormalSwatch));
    if (!hoverSwatch)
        hoverSwatch = std::make_unique<ColorSwatch>(*this, kIdHoverSwatch, painter(kIdHoverSwatch));
    hoverSwatch->setVisible(form->offersMouseOver());
}

// Bold needs both kMouseOver and kBold (offersBold). Help is hidden rather than disabled when
// kHelp is absent.
void TextPropertiesDialog::toControls() {
    setChecked(kIdBold, form->boldOnHover);
    enable(kIdFont, form->offersFont());
    enable(kIdMouseOverGroup, form->offersMouseOver());
    enable(kIdHoverColor, form->offersMouseOver());
    enable(kIdHoverSwatch, form->offersMouseOver());
    enable(kIdBold, form->offersBold());
    setVisible(platform::kIdHelp, form->offersHelp());
}

// The font height follows the swatch area: an area from top 2 to bottom 20 gives lfHeight 18. Bold
// weight applies only to the hover swatch, and only while boldOnHover is set.
void TextPropertiesDialog::drawSwatch(int32_t id, platform::Canvas &canvas,
                                      const platform::Rect &area) {
    const bool hover = id == kIdHoverSwatch;
    if (hover && !form->offersMouseOver())
        return;
    LogFont font = form->font;
    font.lfHeight = area.bottom - area.top;
    if (hover && form->boldOnHover)
        font.lfWeight = FontChoice::kBoldWeight;
    std::shared_ptr<const platform::Font> face = platform::Font::cached(fontSpecOf(font));
    // Without a cached font face nothing is drawn, and the swatch keeps its previous content.
    if (!face)
        return;
    canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    canvas.setTextColor(hover ? form->hoverColor : form->normalColor);
    canvas.textOut(area.left, area.top, sample, *face);
}

// Either swatch may still be null if setupWindow has not run yet.
void TextPropertiesDialog::repaintSwatches() {
    if (normalSwatch)
        normalSwatch->repaint();
    if (hoverSwatch)
        hoverSwatch->repaint();
}

// The swatches are repainted only when the manager answers 1, or when a manager exists at all.
void TextPropertiesDialog::chooseColor(uint32_t &color) {
    ProductionManager *manager = getProductionManager();
    if (manager && manager->chooseColor(nullptr, color) == 1)
        repaintSwatches();
}

void TextPropertiesDialog::toggleBold() {
    // The box has ticked itself already.
    form->boldOnHover = checked(kIdBold);
    repaintSwatches();
}

// Only OK in the font dialog copies its font, through setFont, which makes the height positive.
// The repaint happens in either case.
void TextPropertiesDialog::chooseFont() {
    FontChoice choice(form->font);
    FontPropertiesDlg dialog(this, choice, form->fontShowsHeight());
    if (dialog.run() == platform::kIdOk)
        form->setFont(choice.logFont);
    repaintSwatches();
}

// The working copies are written into the decoration before closeIfValid is asked to close the
// dialog.
void TextPropertiesDialog::okPressed() {
    form->take();
    closeIfValid();
}

// Goes through the Help button's press, so it acts the way a click on Help would.
void TextPropertiesDialog::helpPressed() { press(platform::kIdHelp); }
