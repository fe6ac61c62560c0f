#pragma once
// The player-file commands: the studio writes the design's player file beside it and, for a
// preview or when the user asks for one after the export, writes the player's pages, offers to
// install the player in the design's folder and opens the page in the browser.

#include "studio/ExportCommand.h"

#include <string>

class PlayerExportCommand : public ExportCommand {
public:
    PlayerExportCommand(kivoApp *application, int32_t mode) : ExportCommand(application, mode) {}

    void perform() override;
    std::string verb() const override;
};
