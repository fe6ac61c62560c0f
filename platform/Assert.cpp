/*
 * Prints the failed condition and the file to standard error, flushes, then aborts the process.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void assertionFailed(const char* condition, const char* file) {
    std::fprintf(stderr, "Assertion failed: %s, file %s\n", condition, file);
    std::fflush(stderr);
    std::abort();
}

} // namespace platform
