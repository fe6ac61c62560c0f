#pragma once
// The instant actions' parameter editors on the screen: the scene and link dialogs, one-line
// input boxes, the multi-line text dialog and the font style dialog.

#include "sequencer/InstantActionIcon.h"

class InstantActionEditDialogs : public InstantActionDialogs {
public:
    bool selectScene(platform::Control *parent, ActionScript &action) override;
    bool editUrlLink(platform::Control *parent, ActionScript &action) override;
    bool inputText(platform::Control *parent, const std::string &caption, const std::string &prompt,
                   std::string &text, size_t bufferSize) override;
    bool inputPath(platform::Control *parent, const std::string &caption, const std::string &prompt,
                   std::string &path, size_t bufferSize) override;
    bool inputNumber(platform::Control *parent, const std::string &caption,
                     const std::string &prompt, size_t bufferSize, int32_t minimum, int32_t maximum,
                     int32_t &value) override;
    bool editMultiLineText(platform::Control *parent, std::string &text) override;
    bool editFontStyle(platform::Control *parent, uint8_t &style) override;
};

// Installs the on-screen editors, and the icons of instant actions (markers) and of effect
// phases on the script view.
void installInstantActionEditors();
