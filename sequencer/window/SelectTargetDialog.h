#pragma once
// The target selection dialog, in its three uses: choosing the actor whose event triggers an
// action, the stage manager (choosing the current actor) and choosing the actor an action acts
// on. The current scene, its layers and their actors are listed as an indented tree with
// visibility marks and thumbnails; Show, Hide, Show all and Hide All change the visibility at
// once. OK writes the chosen element to the caller's pointer; Close leaves it alone.

#include "platform/gui/Dialog.h"
#include "sequencer/SelectTargetForm.h"

#include <cstdint>
#include <memory>

namespace platform {
class DrawingWindow;
}

class SelectTargetDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 12;
    static constexpr int32_t kIdShowAll = SelectTargetForm::kIdShowAll;
    static constexpr int32_t kIdList = SelectTargetForm::kIdList;
    static constexpr int32_t kIdShow = SelectTargetForm::kIdShow;
    static constexpr int32_t kIdHide = SelectTargetForm::kIdHide;
    static constexpr int32_t kIdHideAll = SelectTargetForm::kIdHideAll;
    static constexpr int32_t kIdProperties = SelectTargetForm::kIdProperties;
    static constexpr int32_t kIdPrompt = SelectTargetForm::kIdPrompt;

    // `element` is the caller's in/out selection (not owned, must outlive the dialog); the
    // list shows the current production's current scene. `script` is the action whose trigger
    // or target is chosen, null for the stage manager.
    SelectTargetDialog(platform::Control *parent, DesignElement **element, SelectTargetMode mode,
                       AbstractScript *script);
    ~SelectTargetDialog() override;

    // The stage manager over `parent` on the current scene of the current production: true,
    // with the chosen element in `element`, after OK; false after Close.
    static bool runStageManager(platform::Control &parent, DesignElement *&element);

    const SelectTargetForm &form() const { return *selector; }
    // The list's selected entry, -1 for none.
    int listSelection() const { return shownIndex; }
    // As if the user picked entry `index` of the list (what a click or an arrow key does).
    void pickEntry(int index);
    // The list as a window (for reading its pixels or clicking it).
    platform::DrawingWindow &listWindow();

protected:
    void setupWindow() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    class ListView;

    void showSelected(bool on);
    void showEverything(bool on);
    void showList(int index);

    DesignElement **callerElement;
    SelectTargetMode mode;
    AbstractScript *script;
    std::unique_ptr<SelectTargetForm> selector;
    std::unique_ptr<ListView> view;
    std::unique_ptr<platform::DrawingWindow> list;
    int shownIndex = -1;
};
