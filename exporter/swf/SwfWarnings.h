#pragma once
// Where the kit reports a value that it clamped to its field's range. The exporter installs a sink
// that adds the text to its warnings list; without a sink the text goes to standard error.

#include <functional>
#include <string>
#include <vector>

class SwfWarnings {
public:
    using Sink = std::function<void(const std::string &)>;

    static void report(const std::string &text);
    // Installs a sink; an empty one restores standard error. Answers the sink it replaced.
    static Sink setSink(Sink sink);

    // Collects the warnings reported during its lifetime and then restores the previous sink.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture &) = delete;
        Capture &operator=(const Capture &) = delete;
        const std::vector<std::string> &texts() const { return collected; }

    private:
        std::vector<std::string> collected;
        Sink previous;
    };
};
