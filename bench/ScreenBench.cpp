// What the game costs with its pictures drawn, at 1280x720 and off screen. Times are the main thread's own, in
// milliseconds, so they leave out the wait for a software rasteriser's other threads.
#include <ctime>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Arena.h"
#include "core/EventsManager.h"
#include "core/Lists.h"
#include "driver/ReturningPlayer.h"
#include "engine/animation/TweenRunner.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace kolbrix {
namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Draws every frame of the running game, as the window does, and times each from its input to its presenting.
class FrameTimer : public Object {
public:
    FrameTimer() {
        Engine::Get().input.Add(this, [this] { start_ = ThreadMilliseconds(); });
        Service<Stage>().collected.Add(this, [this](const std::vector<Placement>& placements) {
            Service<Renderer>().Draw(placements);
            Service<Renderer>().Present();
            frames_.push_back(ThreadMilliseconds() - start_);
        });
    }

    /// Of the frames since the last report.
    void Report(benchmark::State& state) {
        std::ranges::sort(frames_);
        state.counters["medianFrame"] = At(frames_, Count(frames_) / 2);
        state.counters["slowestFrame"] = frames_.back();
        state.counters["drawCalls"] = Service<Renderer>().LastDrawCalls();
    }
    void Restart() { frames_.clear(); }

private:
    double start_ = 0;
    std::vector<double> frames_;
};

/// Two seconds from the tap on a button of the home screen; with none, of the home screen itself.
void DrawnScreen(benchmark::State& state, const std::string& button) {
    const TemporaryFolder dataFolder;
    Driver game({.engine = {.dataFolder = dataFolder.Path(), .locale = "en-US"}});
    EnterHome(game);
    FrameTimer timer;
    game.Wait(1);
    timer.Restart();
    for ([[maybe_unused]] auto once : state) {
        if (!button.empty()) game.Tap(button);
        game.Wait(2);
    }
    timer.Report(state);
}

void DrawnMatch(benchmark::State& state) {
    constexpr int kFrames = 600;
    Arena arena(1);
    arena.KickOff({});
    FrameTimer timer;
    arena.Game().Wait(1);
    timer.Restart();
    for ([[maybe_unused]] auto once : state) {
        for (int frame = 0; frame < kFrames && arena.NextMove(); ++frame) arena.Game().Wait(Driver::kFrame);
    }
    timer.Report(state);
}

int CountObjects(const Node& node) {
    int count = 1 + Count(node.Components());
    for (const Node* child : node.Children()) count += CountObjects(*child);
    return count;
}

std::map<std::string, double> Census() {
    return {
        {"objects", CountObjects(Service<Scenes>().Root())},
        {"tweens", Service<TweenRunner>().Count()},
        {"routines", Service<Scheduler>().Count()},
        {"listeners", EventsManager::OnUpdate.ListenerCount() + EventsManager::OnFixedUpdate.ListenerCount() +
                          EventsManager::OnGoal.ListenerCount() + Engine::Get().animate.ListenerCount()},
        {"heapKiB", static_cast<double>(mallinfo2().uordblks) / 1024},
    };
}

/// What there is more of after the two hundredth match than after the twentieth.
void GrowthOverMatches(benchmark::State& state) {
    constexpr double kSettlingSeconds = 15;
    Arena arena(1);
    const auto playAndCount = [&arena](int matches) {
        for (int i = 0; i < matches; ++i) arena.Play({});
        arena.Game().Wait(kSettlingSeconds);
        return Census();
    };
    for ([[maybe_unused]] auto once : state) {
        const std::map<std::string, double> early = playAndCount(20);
        for (const auto& [name, count] : playAndCount(180)) state.counters[name] = count - early.at(name);
    }
}

void Once(benchmark::internal::Benchmark* row) {
    row->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawnScreen, home, "")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, shop, "shopButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, offers, "offersButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, team, "teamButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, rewards, "rewardsButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, career, "careerButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, events, "eventsButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, powerUps, "powerUpsButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, editor, "customPlayerButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, settings, "settingsButton")->Apply(Once);
BENCHMARK_CAPTURE(DrawnScreen, versus, "buttonMatch")->Apply(Once);
BENCHMARK(DrawnMatch)->Apply(Once);
BENCHMARK(GrowthOverMatches)->Apply(Once);

}  // namespace
}  // namespace kolbrix
