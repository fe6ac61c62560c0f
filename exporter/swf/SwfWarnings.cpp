/*
 * Routes warning texts to one process-wide sink held in a function-local static. report calls the
 * sink when one is set, and prints to standard error otherwise. Capture installs a collecting sink
 * and restores the one before it when destroyed, so nested Captures must end in reverse order.
 */
#include "exporter/swf/SwfWarnings.h"

#include <cstdio>

namespace {
SwfWarnings::Sink &currentSink() {
    static SwfWarnings::Sink sink;
    return sink;
}
} // namespace

void SwfWarnings::report(const std::string &text) {
    if (currentSink())
        currentSink()(text);
    else
        std::fprintf(stderr, "SWF warning: %s\n", text.c_str());
}

SwfWarnings::Sink SwfWarnings::setSink(Sink sink) {
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

SwfWarnings::Capture::Capture() {
    previous = setSink([this](const std::string &text) { collected.push_back(text); });
}

SwfWarnings::Capture::~Capture() { setSink(std::move(previous)); }
