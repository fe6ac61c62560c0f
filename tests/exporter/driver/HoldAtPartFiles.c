// Loaded into the built pextor (LD_PRELOAD) by the tests that stop an export in the middle of
// writing: once a part file (a name ending in ".part") has been flushed, the process stops itself
// (SIGSTOP), so that the test, waiting for the stop, finds the part file there whatever the
// machine's load, and can then send it a signal and let it go on (SIGCONT).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int namesPartFile(FILE *stream) {
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(stream));
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 5)
        return 0;
    target[length] = '\0';
    return strcmp(target + length - 5, ".part") == 0;
}

int fflush(FILE *stream) {
    int (*const next)(FILE *) = (int (*)(FILE *))dlsym(RTLD_NEXT, "fflush");
    if (!stream || !namesPartFile(stream))
        return next(stream);
    const int flushed = next(stream);
    raise(SIGSTOP);
    return flushed;
}
