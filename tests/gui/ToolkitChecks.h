#pragma once
// Window tests: a failed internal check of the toolkit (a control used in a way it does not
// support) fails the test that was running, instead of a line on standard error nobody reads.

#include "platform/gui/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace gui_test {

inline void failOnToolkitChecks() {
    platform::Application::onToolkitCheckFailed(
        [](const std::string &what) { ADD_FAILURE() << "toolkit check failed: " << what; });
}

// The main of a window-test program: the toolkit started under the title on the display, every
// failed toolkit check a failure of the running test. 1 when no display opens.
inline int runWindowTests(int argc, char **argv, const char *title) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!platform::Application::start(title)) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    failOnToolkitChecks();
    return RUN_ALL_TESTS();
}

// Keeps what the process writes to standard error while it lives: the toolkit's libraries print
// some complaints there past its log (the drawing library's "Invalid rectangle"). The text goes
// on to the real standard error when it ends. An anonymous in-memory file holds it.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        std::fflush(stderr);
        kept = memfd_create("stderr", 0);
        saved = dup(STDERR_FILENO);
        if (kept >= 0 && saved >= 0)
            dup2(kept, STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        const std::string all = text();
        if (saved >= 0) {
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
        if (kept >= 0)
            close(kept);
        std::fputs(all.c_str(), stderr);
    }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    // Everything written so far.
    std::string text() const {
        std::fflush(stderr);
        std::string all;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = kept >= 0 ? pread(kept, buffer, sizeof buffer, at) : 0;
            if (n <= 0)
                break;
            all.append(buffer, static_cast<size_t>(n));
            at += n;
        }
        return all;
    }
    // The lines that report a failed check, a warning or a fault of the toolkit or its libraries.
    std::string complaints() const {
        std::string found;
        const std::string all = text();
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find('\n', start);
            if (end == std::string::npos)
                end = all.size();
            const std::string line = all.substr(start, end - start);
            for (const char *mark : {"CRITICAL", "WARNING", "*** BUG ***", "Invalid rectangle"})
                if (line.find(mark) != std::string::npos) {
                    found += line + "\n";
                    break;
                }
            start = end + 1;
        }
        return found;
    }

private:
    int kept = -1;
    int saved = -1;
};

} // namespace gui_test
