#pragma once
// pextor's window where there is no display: the warnings list goes to standard error in the
// window's form ("Error #" and the number, then the text), and a preview, which needs a display
// and the windowed build, is refused with a message.

#include "exporter/driver/PextorWindow.h"

#include <ostream>

class StderrPextorWindow : public PextorWindow {
public:
    // The exit code of a preview asked of a build that cannot show one.
    static constexpr int kExitPreviewUnavailable = 4;
    static constexpr const char *kPreviewUnavailableText =
        "Previewing a design needs a display and the windowed build of pextor; this run can only "
        "export.\nExport the design to a .swf file instead and open it in a Flash player.";

    StderrPextorWindow();
    // For tests: the list goes to the stream given.
    explicit StderrPextorWindow(std::ostream &out) : out(out) {}

    // Warnings: lists them, deletes the movie file (word 2 of the command line) when the export
    // wrote it, returns 0.
    // Preview: shows the message above (through the message service) and returns
    // kExitPreviewUnavailable.
    int run(PextorState &state) override;

private:
    std::ostream &out;
};
