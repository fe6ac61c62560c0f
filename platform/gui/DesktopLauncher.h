#pragma once
// Starts the desktop's handler for a web address or a file (the browser, the mail program, the
// program the file type belongs to). The target is one argument of the handler's argument
// vector; no shell ever sees it. Which targets may be opened is the caller's rule.

#include <functional>
#include <string>

namespace platform {

class DesktopLauncher {
public:
    // Told why a handler that was started failed after all ("... ended with exit code 3").
    using FailureReport = std::function<void(const std::string &why)>;

    virtual ~DesktopLauncher() = default;
    // Starts the handler for the target and returns without waiting for it; false when it
    // could not be started.
    virtual bool launch(const std::string &target) = 0;
    // As launch; when the started handler later ends with a non-zero exit code or by a signal,
    // `failed` runs from the event loop of the user-interface thread. A launcher that cannot
    // tell never calls it.
    virtual bool launchWatched(const std::string &target, FailureReport failed) {
        return launch(target);
    }
};

// Runs "xdg-open <target>" found on the PATH, with standard input from /dev/null. The child is
// reaped when it ends, by a thread of its own, so that the studio never waits for it.
class XdgOpenLauncher : public DesktopLauncher {
public:
    bool launch(const std::string &target) override;
    bool launchWatched(const std::string &target, FailureReport failed) override;
};

// The launcher in force: an XdgOpenLauncher until another is installed.
DesktopLauncher &desktopLauncher();
// Installs a launcher (not owned); nullptr restores the xdg-open one. Tests install a recorder
// so that nothing is really opened.
void setDesktopLauncher(DesktopLauncher *launcher);

} // namespace platform
