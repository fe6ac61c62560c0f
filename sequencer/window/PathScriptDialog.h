#pragma once
// The "Action Properties" dialog of a path step ("Path Action"): besides the times and the
// profile, the waypoint's left, top, width and height, and the "X profile" and "Y profile"
// radios that choose which of the step's two profiles the profile controls show. OK writes the
// waypoint as one undoable change.

#include "sequencer/window/ScriptConfigurationDialog.h"

class PathScript;

class PathScriptDialog : public ScriptConfigurationDialog {
public:
    // The step is not owned.
    PathScriptDialog(platform::Control *parent, PathScript &script);

protected:
    void toControls() override;
    void createValueControls() override;
    ActionPropertiesForm::Fields readFields() override;

private:
    void profileChosen(bool yProfile);
};
