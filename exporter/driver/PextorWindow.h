#pragma once
// pextor's window: it lists the warnings of an export (and removes the movie the export wrote,
// which is not delivered then) or previews the movie. The runner calls it when an export recorded
// warnings or a preview was asked for. A windowed build installs its own; without one,
// StderrPextorWindow stands in.

struct PextorState;

class PextorWindow {
public:
    virtual ~PextorWindow() = default;
    // Shows the window for the state and returns 0 once it is closed; the exit code is then the
    // export's result flags. A window that could not be shown returns its own exit code.
    virtual int run(PextorState &state) = 0;
};

// The window in force: the stderr stand-in until another is installed.
PextorWindow &pextorWindow();
// Installs a window (not owned); nullptr restores the stderr stand-in.
void setPextorWindow(PextorWindow *window);
