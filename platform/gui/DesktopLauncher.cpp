#include "platform/gui/DesktopLauncher.h"

#include "platform/gui/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace platform {

namespace {

DesktopLauncher *installed = nullptr;

} // namespace

bool XdgOpenLauncher::launch(const std::string &target) { return launchWatched(target, nullptr); }

bool XdgOpenLauncher::launchWatched(const std::string &target, FailureReport failed) {
    std::string program = "xdg-open";
    std::vector<char *> argv{program.data(), const_cast<char *>(target.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int spawnError =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        return false;
    // The handler may run for as long as the user keeps the page open: its end is awaited here,
    // and a failure goes back to the event loop, which may show it while the handler's thread
    // has long gone.
    std::thread([child, failed = std::move(failed)] {
        int status = 0;
        pid_t ended = -1;
        while ((ended = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        if (ended != child || !failed)
            return;
        std::string why;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            why = "The desktop's opener (xdg-open) ended with exit code " +
                  std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            why = "The desktop's opener (xdg-open) was ended by signal " +
                  std::to_string(WTERMSIG(status));
        if (!why.empty())
            Application::callAfter([failed, why] { failed(why); });
    }).detach();
    return true;
}

DesktopLauncher &desktopLauncher() {
    static XdgOpenLauncher xdgOpen;
    return installed ? *installed : xdgOpen;
}

void setDesktopLauncher(DesktopLauncher *launcher) { installed = launcher; }

} // namespace platform
