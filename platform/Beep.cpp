/*
 * Counts every beep in a file-local counter and writes a bell character to standard error.
 */
#include "platform/Beep.h"

#include <cstdio>

namespace platform {

namespace {
int beeps = 0;
}

void messageBeep() {
    ++beeps;
    std::fputc('\a', stderr);
    std::fflush(stderr);
}

int messageBeepCount() { return beeps; }

} // namespace platform
