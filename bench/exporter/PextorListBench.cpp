// From the command to pextor's list of warnings on the screen: pextor is started on a design
// whose sound file is missing (the export records one warning) and the time runs until the
// window of its process is viewable on the display. Each run ends the program once the list
// shows. Needs a display (tests/gui/with-xvfb.sh --openbox); KIVO_BENCH_PEXTOR names another
// pextor to time (one built from another revision, its module beside it); see README.md.

#include "bench/support/BenchFolder.h"
#include "platform/gui/Application.h"
#include "platform/gui/ChildProcess.h"
#include "platform/gui/ProgramWindows.h"

#include <benchmark/benchmark.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Longer than the studio's 60 s patience with the exporter: a run that needs more is a failure.
constexpr auto kLongestWait = std::chrono::seconds(120);

void BM_PextorListShown(benchmark::State &state) {
    BenchFolder folder("kivo-pextor-list-bench");
    const std::filesystem::path copy = std::filesystem::path(folder.path()) / "media";
    std::filesystem::copy(std::filesystem::path(KIVO_MEDIA_DESIGN).parent_path(), copy,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "audio" / "chime.wav");
    const std::string design = (copy / "media.kvd").string();
    const std::string movie = (copy / "media.swf").string();
    const std::string output = folder.path() + "/pextor-output.txt";
    const char *other = std::getenv("KIVO_BENCH_PEXTOR");
    const std::string program = other && *other ? other : KIVO_PEXTOR;
    for (auto _ : state) {
        platform::ChildProcess pextor;
        const auto started = std::chrono::steady_clock::now();
        if (!pextor.start({program, "-e", design, movie}, output)) {
            state.SkipWithError(pextor.failure().c_str());
            break;
        }
        bool shown = false;
        while (!shown && pextor.waitFor(0) == platform::ChildProcess::State::Running &&
               std::chrono::steady_clock::now() - started < kLongestWait) {
            shown = platform::processShowsWindow(pextor.processId());
            if (!shown)
                platform::Application::pump();
        }
        const auto ended = std::chrono::steady_clock::now();
        ::kill(pextor.processId(), SIGTERM);
        pextor.waitFor(10000);
        if (!shown) {
            state.SkipWithError("pextor's list did not show");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
    }
}
BENCHMARK(BM_PextorListShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char **argv) {
    if (!platform::Application::start("pextor list bench")) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
