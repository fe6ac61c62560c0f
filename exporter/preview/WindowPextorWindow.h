#pragma once
// pextor's window on the screen: TMainForm in the application's message loop. Where no display
// can be opened it hands the run to the stderr stand-in.

#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"

#include <functional>
#include <string>

class TMainForm;

class WindowPextorWindow : public PextorWindow {
public:
    // `playerFolder`: where the movie player's files are (see playerFolder()).
    explicit WindowPextorWindow(std::string playerFolder = defaultPlayerFolder());

    // Shows TMainForm and runs the message loop until it is closed; returns the export's result
    // flags (0 for a clean export), or the stand-in's code when there is no display.
    int run(PextorState &state) override;

    // Runs once the window is on the screen (checks drive the window through it).
    void onShown(std::function<void(TMainForm &)> handler) { shownHandler = std::move(handler); }

    // $KIVO_RUFFLE_DIR when set, else the folder the set-up installs the player into.
    static std::string defaultPlayerFolder();

private:
    std::string playerFolder;
    StderrPextorWindow standIn;
    std::function<void(TMainForm &)> shownHandler;
};
