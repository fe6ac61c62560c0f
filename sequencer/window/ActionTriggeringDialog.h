#pragma once
// The action triggering dialog: when an action runs (its start time and the event that starts
// it), which actor's event it is (the owner) and which actor it acts on (this actor or another
// one, the target). Opened on a new action (Cancel then deletes it again) and on an existing
// one (Cancel reads "Close" and keeps the changes). Every change of owner or target takes
// effect at once; see ActionTriggeringForm.

#include "platform/gui/Dialog.h"
#include "sequencer/ActionTriggeringForm.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class DrawingWindow;
}

class ActionTriggeringDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 23;
    using Form = ActionTriggeringForm;

    // The action must already be filed under its owner's trigger; it is not owned.
    ActionTriggeringDialog(platform::Control *parent, TargetedScript &script, bool isNew);
    ~ActionTriggeringDialog() override;

    // Runs the dialog on the action (what the sequencer's new actions and an action's
    // "Triggering" command call); the sequencer is to be refreshed afterwards.
    static int32_t edit(platform::Control *parent, TargetedScript &script, bool isNew);

    // What "Properties..." opens: the action's own properties dialog, over the given parent.
    // Installed by the layer that owns those dialogs; without one, Properties only applies.
    using ScriptEditor = std::function<void(platform::Control &parent, TargetedScript &script)>;
    static void setScriptEditor(ScriptEditor editor);

    // Null after Cancel has deleted a new action.
    const ActionTriggeringForm *form() const { return triggering.get(); }
    // The owner and target pictures as windows (to read their pixels).
    platform::DrawingWindow &ownerPicture();
    platform::DrawingWindow &targetPicture();

protected:
    void setupWindow() override;

private:
    class Picture;

    // Takes the time and event (ActionTriggeringForm::apply); a refused time is shown in its
    // box. Answers whether the time was taken.
    bool applyOrTell();
    void ok();
    void cancelOrClose();
    void changeActor();
    void changeTarget();
    void properties();
    void targetChoiceChanged();
    void eventChanged();
    void repaintPictures();

    std::unique_ptr<ActionTriggeringForm> triggering;
    std::unique_ptr<Picture> ownerView;
    std::unique_ptr<Picture> targetView;
    std::unique_ptr<platform::DrawingWindow> ownerWindow;
    std::unique_ptr<platform::DrawingWindow> targetWindow;
};
