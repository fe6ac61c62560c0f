#include "studio/ChildProcessExporterRunner.h"

#include "platform/gui/ChildProcess.h"
#include "platform/gui/ModalWait.h"
#include "platform/gui/ProgramWindows.h"
#include "util/PrivateFolder.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Only the end of a long output is kept: the last lines say what went wrong.
constexpr std::streamoff kOutputKept = 8192;

std::string readTail(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::string();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size > kOutputKept)
        in.seekg(size - kOutputKept);
    else
        in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

ExporterRun ChildProcessExporterRunner::run(const std::vector<std::string> &arguments,
                                            int32_t waitMs) {
    ExporterRun result;
    const std::string outputFile = PrivateFolder::file(kOutputFileName);
    // A preview started earlier may still write to its own file: this run gets a new one.
    if (!outputFile.empty())
        std::remove(outputFile.c_str());
    platform::ChildProcess process;
    bool showsWindow = false;
    {
        platform::ModalWait modal;
        if (!process.start(arguments, outputFile)) {
            result.ended = ExporterRun::Ended::NotStarted;
            result.output = process.failure();
            return result;
        }
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs < 0 ? 0 : waitMs);
        int polls = 0;
        modal.until(
            [&] {
                if (process.waitFor(0) != platform::ChildProcess::State::Running)
                    return true;
                if (++polls % kPollsPerWindowLook == 0)
                    showsWindow = platform::processShowsWindow(process.processId());
                return showsWindow || std::chrono::steady_clock::now() >= deadline;
            },
            kPollMs);
    }
    switch (process.state()) {
    case platform::ChildProcess::State::Exited:
        result.ended = ExporterRun::Ended::Exited;
        break;
    case platform::ChildProcess::State::Signalled:
        result.ended = ExporterRun::Ended::Signalled;
        break;
    default:
        result.ended =
            showsWindow ? ExporterRun::Ended::ShowsWindow : ExporterRun::Ended::StillRunning;
        break;
    }
    // Only the code of a program that has ended: one still running has none yet.
    result.code = process.exitCode();
    if (!outputFile.empty())
        result.output = readTail(outputFile);
    return result;
}
