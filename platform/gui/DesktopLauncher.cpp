#include "platform/gui/DesktopLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char **environ;

namespace platform {

namespace {

DesktopLauncher *installed = nullptr;

} // namespace

bool XdgOpenLauncher::launch(const std::string &target) {
    std::string program = "xdg-open";
    std::vector<char *> argv{program.data(), const_cast<char *>(target.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    // The handler may run for as long as the user keeps the page open; its end is only reaped.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

DesktopLauncher &desktopLauncher() {
    static XdgOpenLauncher xdgOpen;
    return installed ? *installed : xdgOpen;
}

void setDesktopLauncher(DesktopLauncher *launcher) { installed = launcher; }

} // namespace platform
