/*
 * Lays out the Production Properties dialog from a static control table and binds it to a
 * ProductionPropertiesForm. toControls copies the form into the controls, and fromControls copies
 * them back and returns the form's check result. Two drawing windows placed inside the sunken
 * swatch frames paint the form's colours through Swatch painters. The painters hold references to
 * those colour fields, so after any edit a repaint is enough to show the new value. The size,
 * colour and all-scenes buttons act on the form at once through its methods.
 */
#include "studio/ProductionPropertiesDlg.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/DrawingWindow.h"
#include "studio/UserInputDlg.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using Form = ProductionPropertiesForm;

// Each row gives the control's id, kind, rectangle and text. The two swatch frames only mark the
// place: the constructor lays a drawing window inside each.
const platform::DialogControl kRows[] = {
    {Form::kIdSizeGroup, ControlKind::GroupBox, {7, 4, 268, 34}, "Size of production in web page"},
    {Form::kIdEditSize, ControlKind::Button, {14, 17, 60, 14}, "Edit size..."},
    {Form::kIdSizeLocked, ControlKind::CheckBox, {86, 19, 180, 10}, "Lock size in stage window"},
    {Form::kIdPlayerGroup, ControlKind::GroupBox, {7, 42, 268, 44}, "Player Properties"},
    {Form::kIdPlayCountLabel, ControlKind::Label, {14, 57, 72, 8}, "Production will play"},
    {Form::kIdPlayCount, ControlKind::Edit, {88, 55, 30, 12}, ""},
    {Form::kIdPlayCountNote, ControlKind::Label, {122, 57, 100, 8}, "times (0 = forever)."},
    {Form::kIdQuickStart,
     ControlKind::CheckBox,
     {14, 71, 254, 10},
     "Quick Start - start when scene 1 resources are loaded"},
    {Form::kIdMediaGroup,
     ControlKind::GroupBox,
     {7, 90, 268, 44},
     "Default location of media files"},
    {Form::kIdImageLabel, ControlKind::Label, {14, 104, 70, 8}, "Image subdirectory"},
    {Form::kIdImageDirectory, ControlKind::Edit, {88, 102, 180, 12}, ""},
    {Form::kIdAudioLabel, ControlKind::Label, {14, 120, 70, 8}, "Audio subdirectory"},
    {Form::kIdAudioDirectory, ControlKind::Edit, {88, 118, 180, 12}, ""},
    {Form::kIdServerGroup, ControlKind::GroupBox, {7, 138, 268, 36}, "Free web servers and Kivo"},
    {Form::kIdUseCab,
     ControlKind::CheckBox,
     {14, 150, 254, 10},
     "Production will be deployed on a free web server."},
    {Form::kIdCabNote,
     ControlKind::Label,
     {26, 162, 242, 8},
     "Player files will have .cab extension instead of .kvp."},
    {Form::kIdColorGroup,
     ControlKind::GroupBox,
     {7, 178, 268, 76},
     "Production and \"Loading Scene\" colors"},
    {Form::kIdForegroundLabel, ControlKind::Label, {14, 193, 50, 8}, "Foreground"},
    {Form::kIdForegroundSwatch, ControlKind::Frame, {66, 190, 40, 14}, "", DialogStyle::Sunken},
    {Form::kIdEditForeground, ControlKind::Button, {112, 190, 40, 14}, "Edit..."},
    {Form::kIdBackgroundLabel, ControlKind::Label, {14, 211, 50, 8}, "Background"},
    {Form::kIdBackgroundSwatch, ControlKind::Frame, {66, 208, 40, 14}, "", DialogStyle::Sunken},
    {Form::kIdEditBackground, ControlKind::Button, {112, 208, 40, 14}, "Edit..."},
    {Form::kIdAllScenesBackground,
     ControlKind::Button,
     {14, 232, 254, 14},
     "Change all existing scenes to this background color"},
    {platform::kIdOk, ControlKind::DefaultButton, {107, 262, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {163, 262, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {219, 262, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{Form::kResource, Form::kCaption,     Form::kWidth,
                                       Form::kHeight,   Form::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// The swatch fills the frame's inside, leaving its sunken border visible.
constexpr int32_t kSwatchInset = 2;

// Example: a frame with left 10, top 20, right 50 and bottom 34 gives 12, 22, 48, 32.
platform::Rect insideOf(const platform::Rect &frame) {
    return {frame.left + kSwatchInset, frame.top + kSwatchInset, frame.right - kSwatchInset,
            frame.bottom - kSwatchInset};
}

} // namespace

// Paints one of the form's colours (a system colour as its RGB) over the whole window.
class ProductionPropertiesDlg::Swatch : public platform::DrawingWindowClient {
public:
    // Keeps a reference, not a copy, so the form's colour field must outlive the swatch and every
    // change to it shows on the next paint.
    explicit Swatch(const uint32_t &color) : color(color) {}
    void paint(platform::Canvas &canvas, const platform::Rect &clip) override {
        // Fills only the clip area; resolveColor turns a stored system colour into its RGB value.
        canvas.fillRect(clip, platform::Brush::solid(platform::resolveColor(color)));
    }
    // Mouse input is ignored and every key is declined by returning false.
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

private:
    const uint32_t &color;
};

// The painters are made in the member initialisers, before the windows, because each window is
// given its painter's raw pointer.
ProductionPropertiesDlg::ProductionPropertiesDlg(platform::Control *parent,
                                                 ProductionPropertiesForm &form)
    : platform::Dialog(kLayout, parent), form(form),
      backgroundPainter(std::make_unique<Swatch>(form.background)),
      foregroundPainter(std::make_unique<Swatch>(form.foreground)) {
    // Each window covers its frame's bounds less the inset, leaving the sunken border visible
    // around it.
    background = std::make_unique<platform::DrawingWindow>(
        *this, insideOf(controlBounds(Form::kIdBackgroundSwatch)), false, backgroundPainter.get());
    foreground = std::make_unique<platform::DrawingWindow>(
        *this, insideOf(controlBounds(Form::kIdForegroundSwatch)), false, foregroundPainter.get());
    // kPlayCountLimit is also the longest entry that playCountValue accepts, so the edit cannot
    // hold a count that is refused only for its length.
    setTextLimit(Form::kIdPlayCount, Form::kPlayCountLimit);
    setTextLimit(Form::kIdImageDirectory, Form::kDirectoryLimit);
    setTextLimit(Form::kIdAudioDirectory, Form::kDirectoryLimit);
    // The button handlers capture this; they run only while the dialog exists.
    onCommand(Form::kIdEditSize, [this] { editSize(); });
    onCommand(Form::kIdEditBackground, [this] { editBackground(); });
    onCommand(Form::kIdEditForeground, [this] { editForeground(); });
    onCommand(Form::kIdAllScenesBackground, [this] { applyBackgroundToAllScenes(); });
}

ProductionPropertiesDlg::~ProductionPropertiesDlg() {
    // The windows go before the painters they call.
    background.reset();
    foreground.reset();
}

// The colours have no input control, so the swatches are repainted to show the form's current
// values.
void ProductionPropertiesDlg::toControls() {
    setChecked(Form::kIdSizeLocked, form.sizeLocked);
    setText(Form::kIdPlayCount, form.playCount);
    setPath(Form::kIdImageDirectory, form.imageDirectory);
    setPath(Form::kIdAudioDirectory, form.audioDirectory);
    setChecked(Form::kIdUseCab, form.useCab);
    setChecked(Form::kIdQuickStart, form.quickStart);
    repaintSwatches();
}

// Every field is read back before checking, so the form keeps the user's entries even when check
// rejects them; a returned request carries the problem text.
std::optional<platform::MessageRequest> ProductionPropertiesDlg::fromControls() {
    form.sizeLocked = checked(Form::kIdSizeLocked);
    form.playCount = text(Form::kIdPlayCount);
    form.imageDirectory = path(Form::kIdImageDirectory);
    form.audioDirectory = path(Form::kIdAudioDirectory);
    form.useCab = checked(Form::kIdUseCab);
    form.quickStart = checked(Form::kIdQuickStart);
    return form.check();
}

// Starts from the manager's current size; if the user cancels the input, nothing changes.
void ProductionPropertiesDlg::editSize() {
    int32_t width = 0;
    int32_t height = 0;
    form.currentSize(width, height);
    if (!inputTwoIntegers(this, Form::kSizeCaption, Form::kSizeDescription, width,
                          Form::kWidthLabel, height, Form::kHeightLabel))
        return;
    // The new size takes effect at once rather than on OK.
    form.applySize(width, height);
    repaintSwatches();
}

void ProductionPropertiesDlg::editBackground() {
    // Repaints only when chooseBackground reports that a colour was picked.
    if (form.chooseBackground())
        repaintSwatches();
}

void ProductionPropertiesDlg::editForeground() {
    if (form.chooseForeground())
        repaintSwatches();
}

// Every scene is changed immediately, not when the dialog closes.
void ProductionPropertiesDlg::applyBackgroundToAllScenes() { form.applyBackgroundToAllScenes(); }

void ProductionPropertiesDlg::repaintSwatches() {
    // Invalidating each window makes it call its Swatch's paint with the current colour.
    background->invalidateAll();
    foreground->invalidateAll();
}
