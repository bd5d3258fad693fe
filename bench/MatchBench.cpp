// How the match plays and what it costs. One iteration of the first three is one whole match, and what matters in them
// is the counters; `won` and `lost` are the scripted player's, in per cent. docs/match.md has the latest figures.
#include <chrono>

#include <benchmark/benchmark.h>

#include "Arena.h"
#include "core/Lists.h"
#include "engine/render/Renderer.h"

namespace kolbrix {
namespace {

constexpr int kMatchesPerRow = 200;
constexpr float kStuckSeconds = 5;
constexpr double kMostFrameMicroseconds = 100;
constexpr int kMostDrawCalls = 30;

void PlayMatches(benchmark::State& state, const Arena::Fixture& fixture) {
    Arena arena(static_cast<std::uint64_t>(state.range(0)));
    // Nobody watches these, and laying each frame out takes longer than playing it.
    arena.Game().engine.draw.Clear();
    for ([[maybe_unused]] auto match : state) arena.Play(fixture);

    const Arena::Tally& tally = arena.GetTally();
    const auto perMatch = [&tally](int count) { return static_cast<double>(count) / tally.matches; };
    state.counters["won"] = 100 * perMatch(tally.wins);
    state.counters["lost"] = 100 * perMatch(tally.losses);
    state.counters["goals"] = perMatch(tally.goals);
    state.counters["high"] = perMatch(tally.highShotGoals);
    state.counters["low"] = perMatch(tally.lowShotGoals);
    state.counters["longestStill"] = tally.longestStill;
    if (tally.escapes > 0) state.SkipWithError("the ball left the pitch");
    if (tally.nonNumbers > 0) state.SkipWithError("a position or a speed was no number");
    if (tally.longestStill >= kStuckSeconds) state.SkipWithError("the ball was stuck");
    if (!arena.Game().engine.problems.empty()) state.SkipWithError(arena.Game().engine.problems.front().c_str());
}

void MatchByDifficulty(benchmark::State& state) {
    PlayMatches(state, {.difficulty = static_cast<float>(state.range(0)) / 100});
}

void MatchByLevel(benchmark::State& state) {
    PlayMatches(state, {.userLevel = static_cast<int>(state.range(0)), .rivalLevel = static_cast<int>(state.range(1))});
}

/// One of the user's stats is low or high, or one of the rival's, and every other on the pitch middling. The rival
/// runs at the ball where the scripted player guards its goal, so each shows a stat at work in its own way of playing.
void MatchByStat(benchmark::State& state, std::optional<CardPlayerStats> Arena::Fixture::*side,
                 int CardPlayerStats::*stat) {
    constexpr CardPlayerStats kMiddling{50, 50, 50, 50, 50};
    Arena::Fixture fixture{.userStats = kMiddling, .rivalStats = kMiddling};
    *(fixture.*side).*stat = static_cast<int>(state.range(0));
    PlayMatches(state, fixture);
}

/// Every frame of a match, with all but the drawing itself: input, logic, physics, animation and layout.
void MatchFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Arena arena(1);
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto match : state) {
        arena.KickOff({});
        while (arena.NextMove()) {
            const auto start = Clock::now();
            arena.Game().Wait(Driver::kFrame);
            microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::ranges::sort(microseconds);
    const double median = At(microseconds, Count(microseconds) / 2);
    state.counters["medianMicroseconds"] = median;
    state.counters["slowestHundredth"] = At(microseconds, Count(microseconds) * 99 / 100);
    if (median > kMostFrameMicroseconds) state.SkipWithError("a frame takes too long");
}

/// A frame from each second of a match against a rival who uses every power-up it gets.
void MatchDrawCalls(benchmark::State& state) {
    constexpr int kFramesPerSample = 30;
    Arena arena(1);
    int most = 0;
    for ([[maybe_unused]] auto match : state) {
        arena.KickOff({.difficulty = 1});
        for (int frame = 0; arena.NextMove(); ++frame) {
            if (frame % kFramesPerSample == 0) {
                Service<Renderer>().Draw(Service<Stage>().Collect());
                Service<Renderer>().Present();
                most = std::max(most, Service<Renderer>().LastDrawCalls());
            }
            arena.Game().Wait(Driver::kFrame);
        }
    }
    state.counters["mostDrawCalls"] = most;
    if (most > kMostDrawCalls) state.SkipWithError("a frame takes too many draw calls");
}

void Row(benchmark::internal::Benchmark* row) {
    row->Iterations(kMatchesPerRow)->Unit(benchmark::kMillisecond);
}

void LowAndHigh(benchmark::internal::Benchmark* row) {
    Row(row->Arg(10)->Arg(90));
}

BENCHMARK(MatchFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchByDifficulty)->Arg(5)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Apply(Row);
BENCHMARK(MatchByLevel)->ArgNames({"user", "rival"})->Args({10, 1})->Args({1, 10})->Apply(Row);
BENCHMARK_CAPTURE(MatchByStat, speed, &Arena::Fixture::userStats, &CardPlayerStats::speed)->Apply(LowAndHigh);
BENCHMARK_CAPTURE(MatchByStat, jump, &Arena::Fixture::userStats, &CardPlayerStats::jump)->Apply(LowAndHigh);
BENCHMARK_CAPTURE(MatchByStat, lowShot, &Arena::Fixture::userStats, &CardPlayerStats::lowShot)->Apply(LowAndHigh);
BENCHMARK_CAPTURE(MatchByStat, highShot, &Arena::Fixture::userStats, &CardPlayerStats::highShot)->Apply(LowAndHigh);
BENCHMARK_CAPTURE(MatchByStat, size, &Arena::Fixture::userStats, &CardPlayerStats::size)->Apply(LowAndHigh);
BENCHMARK_CAPTURE(MatchByStat, rivalSpeed, &Arena::Fixture::rivalStats, &CardPlayerStats::speed)->Apply(LowAndHigh);

}  // namespace
}  // namespace kolbrix
