/*
 * Runs the target picker. SelectTargetForm holds the entries, the selection and the show/hide
 * state. The dialog draws them into a DrawingWindow laid inside the sunken frame, and that
 * window's ListView client paints the rows and turns clicks and arrow keys into pickEntry calls.
 * setupWindow rebuilds the form from the current scene, and shownIndex is the highlighted row kept
 * in view. OK copies the form's selection into the caller's pointer.
 */
#include "sequencer/window/SelectTargetDialog.h"

#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/KeyEvent.h"
#include "platform/gui/DrawingWindow.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using platform::Rect;

// The list is drawn by the dialog into a window laid over its sunken frame (id 102).
const platform::DialogControl kRows[] = {
    {SelectTargetDialog::kIdPrompt, ControlKind::Label, {7, 6, 200, 28}, ""},
    {SelectTargetDialog::kIdList, ControlKind::Frame, {7, 38, 200, 150}, "", DialogStyle::Sunken},
    {platform::kIdOk, ControlKind::DefaultButton, {214, 6, 56, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {214, 24, 56, 14}, "Close"},
    {SelectTargetDialog::kIdProperties, ControlKind::Button, {214, 42, 56, 14}, "Properties..."},
    {SelectTargetDialog::kIdShow, ControlKind::Button, {214, 102, 56, 14}, "Show"},
    {SelectTargetDialog::kIdHide, ControlKind::Button, {214, 120, 56, 14}, "Hide"},
    {SelectTargetDialog::kIdShowAll, ControlKind::Button, {214, 138, 56, 14}, "Show all"},
    {SelectTargetDialog::kIdHideAll, ControlKind::Button, {214, 156, 56, 14}, "Hide All"},
};
const platform::DialogTemplate kLayout{
    SelectTargetDialog::kResource, "Select Target Actor", 277, 195, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

Scene *currentScene() {
    ProductionManager *manager = getProductionManager();
    return manager ? manager->getCurrentScene() : nullptr;
}

} // namespace

// Paints the entries that lie in the window and turns clicks and arrow keys into picks.
class SelectTargetDialog::ListView : public platform::DrawingWindowClient {
public:
    explicit ListView(SelectTargetDialog &dialog) : dialog(dialog) {}

    // Rows are placed by itemRect in list coordinates and shifted by the scroll offset. Rows lying
    // wholly outside the clip are skipped.
    void paint(platform::Canvas &canvas, const Rect &clip) override {
        canvas.fillRect(clip,
                        platform::Brush::solid(platform::systemColor(platform::kColorWindow)));
        // Each handler checks list, because the view is created before the window that hosts it.
        if (!dialog.list)
            return;
        const platform::Point scroll = dialog.list->scrollPosition();
        const int count = static_cast<int>(dialog.selector->entries().size());
        for (int i = 0; i < count; ++i) {
            Rect item = SelectTargetForm::itemRect(i);
            item.left -= scroll.x;
            item.right -= scroll.x;
            item.top -= scroll.y;
            item.bottom -= scroll.y;
            if (item.bottom <= clip.top || item.top >= clip.bottom)
                continue;
            dialog.selector->paintEntry(canvas, item, i, i == dialog.shownIndex);
        }
    }
    void mouse(platform::MouseAction action, const platform::MouseEvent &event) override {
        if (action != platform::MouseAction::LeftDown || !dialog.list)
            return;
        dialog.list->focus();
        // Converts to list coordinates. For example, a click 10 down with the list scrolled by 40
        // gives y = 50, which is row 50 / kItemHeight.
        const int32_t y = event.point.y + dialog.list->scrollPosition().y;
        if (y >= 0)
            dialog.pickEntry(y / SelectTargetForm::kItemHeight);
    }
    // Down past the last row is dropped by pickEntry's range check, and Up clamps at 0. With no
    // row shown (-1), Down picks row 0.
    bool keyDown(const platform::KeyEvent &event) override {
        if (event.keyCode == platform::kKeyDown) {
            dialog.pickEntry(dialog.shownIndex + 1);
            return true;
        }
        if (event.keyCode == platform::kKeyUp) {
            dialog.pickEntry(dialog.shownIndex <= 0 ? 0 : dialog.shownIndex - 1);
            return true;
        }
        return false;
    }
    // Scrolling moves every row, so the whole window is repainted.
    void scrolled() override {
        if (dialog.list)
            dialog.list->invalidateAll();
    }

private:
    SelectTargetDialog &dialog;
};

// The form is built here too, so selector exists from construction before setupWindow rebuilds it.
SelectTargetDialog::SelectTargetDialog(platform::Control *parent, DesignElement **element,
                                       SelectTargetMode mode, AbstractScript *script)
    : platform::Dialog(kLayout, parent), callerElement(element), mode(mode), script(script),
      selector(std::make_unique<SelectTargetForm>(currentScene(), element ? *element : nullptr,
                                                  mode, script)),
      view(std::make_unique<ListView>(*this)) {
    Rect bounds = controlBounds(kIdList);
    // Inside the sunken border.
    bounds.left += 1;
    bounds.top += 1;
    bounds.right -= 1;
    bounds.bottom -= 1;
    list = std::make_unique<platform::DrawingWindow>(*this, bounds, true, view.get());
    onCommand(kIdShow, [this] { showSelected(true); });
    onCommand(kIdHide, [this] { showSelected(false); });
    onCommand(kIdShowAll, [this] { showEverything(true); });
    onCommand(kIdHideAll, [this] { showEverything(false); });
}

// Detaches the view from the window before the members holding them are destroyed.
SelectTargetDialog::~SelectTargetDialog() {
    if (list)
        list->setClient(nullptr);
}

// Runs a Stage Manager picker modally; element is written only through fromControls.
bool SelectTargetDialog::runStageManager(platform::Control &parent, DesignElement *&element) {
    SelectTargetDialog dialog(&parent, &element, SelectTargetMode::StageManager, nullptr);
    return dialog.run() == platform::kIdOk;
}

platform::DrawingWindow &SelectTargetDialog::listWindow() { return *list; }

// The scroll extent is kHorizontalExtent wide and count * kItemHeight tall, so the scroll bars
// reach every row.
void SelectTargetDialog::setupWindow() {
    setCaption(SelectTargetForm::captionFor(mode));
    setText(kIdPrompt, SelectTargetForm::promptFor(mode));
    setVisible(kIdProperties, false);
    // Filled afresh: the scene may have changed since the dialog was made.
    selector = std::make_unique<SelectTargetForm>(
        currentScene(), callerElement ? *callerElement : nullptr, mode, script);
    const int count = static_cast<int>(selector->entries().size());
    list->setExtent({SelectTargetForm::kHorizontalExtent, count * SelectTargetForm::kItemHeight});
    // Highlights the form's initial selection and scrolls to it; a negative index only repaints.
    showList(selector->selectedIndex());
}

void SelectTargetDialog::showList(int index) {
    shownIndex = index;
    if (!list)
        return;
    // Scrolls by the least needed amount. With a viewport 100 high at scroll 0, a row spanning
    // 120..140 moves the top to 140 - 100 = 40. A row above the view becomes the new top.
    if (index >= 0) {
        // Scrolls the entry into view.
        const Rect item = SelectTargetForm::itemRect(index);
        const platform::Point scroll = list->scrollPosition();
        const int32_t height = list->clientSize().cy;
        if (item.top < scroll.y)
            list->scrollTo({scroll.x, item.top});
        else if (item.bottom > scroll.y + height)
            list->scrollTo({scroll.x, item.bottom - height});
    }
    list->invalidateAll();
}

// Indexes outside the entries, from clicks below the last row or keys past the end, are ignored.
// The row is highlighted first. If the form refuses it, the message is shown and the highlight
// returns to the form's selection.
void SelectTargetDialog::pickEntry(int index) {
    const int count = static_cast<int>(selector->entries().size());
    if (index < 0 || index >= count)
        return;
    showList(index);
    if (std::optional<platform::MessageRequest> refusal = selector->choose(index)) {
        platform::messageService().show(*refusal);
        showList(selector->selectedIndex());
    }
}

// Acts on the highlighted row. Any problem the form reports is shown, and the list repaints either
// way.
void SelectTargetDialog::showSelected(bool on) {
    if (std::optional<platform::MessageRequest> problem = selector->showEntry(shownIndex, on))
        platform::messageService().show(*problem);
    list->invalidateAll();
}

void SelectTargetDialog::showEverything(bool on) {
    selector->showAll(on);
    list->invalidateAll();
}

// Writes the form's selection into the caller's element only when a pointer was given, and never
// refuses.
std::optional<platform::MessageRequest> SelectTargetDialog::fromControls() {
    if (callerElement)
        *callerElement = selector->selection();
    return std::nullopt;
}
