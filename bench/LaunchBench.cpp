// The real program in a real window, on a virtual display, started by a returning player. Its log tells how far it is.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/ReturningPlayer.h"
#include "driver/TemporaryFolder.h"

namespace kolbrix {
namespace {

// Runs with the program as $0 and the data folder as $1. The log is polled every 10 ms, and a game
// that dies ends the wait too, so the script can't hang on it. `wait` comes last, which makes the
// game's own exit status the script's. Keep single quotes out of the text, since the command wraps
// it in them.
constexpr std::string_view kLauncher = R"sh(
echo launching
"$0" --verbose --data-dir "$1" >"$1/log" 2>&1 &
game=$!
for line in "first frame" "menu is open"; do
    until grep -qs "$line" "$1/log" || ! kill -0 $game; do sleep 0.01; done
    echo "$line"
done
grep VmHWM /proc/$game/status
kill $game
wait $game
)sh";

void LaunchToHome(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder dataFolder;
    {
        // The block ends this game before the next one opens the same folder.
        Driver game({.engine = {.dataFolder = dataFolder.Path()}});
        EnterHome(game);
    }
    // One whole start-up, after which the league knows the guest.
    Driver({.engine = {.dataFolder = dataFolder.Path()}}).Wait(10);
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix");
    // Were an earlier launch's log still there, the first grep could match it before the
    // background shell empties it.
    const std::string command =
        fmt::format("rm -f '{2}/log'; xvfb-run -a -s '-screen 0 1280x720x24' sh -c '{0}' '{1}' '{2}'", kLauncher,
                    program.string(), dataFolder.Path());
    for ([[maybe_unused]] auto launch : state) {
        FILE* pipe = popen(command.c_str(), "r");
        auto start = Clock::now();
        for (std::array<char, 128> text{}; pipe && std::fgets(text.data(), text.size(), pipe);) {
            const std::string line = text.data();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Restarting the clock here leaves the virtual display's own start out of both times.
            if (line.starts_with("launching")) start = Clock::now();
            if (line.starts_with("first frame")) state.counters["firstFrameSeconds"] = seconds;
            if (line.starts_with("menu is open")) state.counters["homeSeconds"] = seconds;
            // The kernel reports kB, so "VmHWM: 204800 kB" gives 200; `stod` skips the blanks and
            // stops at the unit.
            if (line.starts_with("VmHWM:"))
                state.counters["peakMiB"] = std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
        if (!pipe || pclose(pipe) != 0) state.SkipWithError("the game did not start and close in good order");
    }
}

BENCHMARK(LaunchToHome)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolbrix
