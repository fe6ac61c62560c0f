#pragma once
// Starts the desktop's handler for a web address or a file (the browser, the mail program, the
// program the file type belongs to). The target is one argument of the handler's argument
// vector; no shell ever sees it. Which targets may be opened is the caller's rule.

#include <string>

namespace platform {

class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    // Starts the handler for the target and returns without waiting for it; false when it
    // could not be started.
    virtual bool launch(const std::string &target) = 0;
};

// Runs "xdg-open <target>" found on the PATH, with standard input from /dev/null. The child is
// reaped when it ends.
class XdgOpenLauncher : public DesktopLauncher {
public:
    bool launch(const std::string &target) override;
};

// The launcher in force: an XdgOpenLauncher until another is installed.
DesktopLauncher &desktopLauncher();
// Installs a launcher (not owned); nullptr restores the xdg-open one. Tests install a recorder
// so that nothing is really opened.
void setDesktopLauncher(DesktopLauncher *launcher);

} // namespace platform
