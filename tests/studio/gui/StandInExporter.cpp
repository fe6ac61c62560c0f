// A stand-in for the exporter in window tests: like the exporter's list of warnings it shows a
// window of its own with a focused Close button until the user closes it (the button, Escape, or
// the window manager's close button), or until it closes by itself after the time given; then
// it ends with the exit code given.
// Usage: stand_in_exporter <exit code> [<ms until it closes by itself>]

#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Timer.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3)
        return 100;
    platform::Application *application = platform::Application::start("Stand-in exporter");
    if (!application)
        return 101;
    platform::Form window("Stand-in exporter", {240, 120});
    window.closeOnEscape();
    platform::PushButton close(window, {150, 80, 230, 110}, "Close", [&] { window.close(); });
    close.setFocus();
    platform::Timer closing;
    if (argc == 3)
        closing.start(std::atoi(argv[2]), [&] {
            closing.stop();
            window.close();
        });
    window.show();
    application->run();
    return std::atoi(argv[1]);
}
