#pragma once
// Internal consistency checks. A failed check names the source file and the violated
// condition in words, writes both to standard error and stops the program.

namespace platform {

[[noreturn]] void assertionFailed(const char* condition, const char* file);

} // namespace platform

// HV_ASSERT(condition, "observers->size() == 0", "model\\subject")
#define HV_ASSERT(cond, text, file)                                                                \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::platform::assertionFailed(text, file);                                               \
    } while (0)
