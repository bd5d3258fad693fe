#include <chrono>

#include <benchmark/benchmark.h>

#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "driver/FullProfile.h"
#include "driver/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "services/ServiceManagers.h"
#include "services/account/Services.h"

namespace kolbrix {
namespace {

constexpr int kSaves = 1001;

// A loaded profile with everything in it, in the engine's data folder.
void LoadFullProfile(Engine& engine) {
    Node& scene = Service<Scenes>().Root().AddChild("Scene");
    AddServiceManagers(scene);
    AddProfile(scene);
    Services::instance->GetURl();
    while (!Profile().IsReady()) engine.RunFrame(1.0 / 30);
    FillProfile();
}

// All that a caller waits for: building the record, its JSON, the write to disk, and queueing the upload.
void SaveFullProfile(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Engine engine(EngineOptions{.dataFolder = dataFolder.Path()});
    LoadFullProfile(engine);

    for ([[maybe_unused]] auto run : state) {
        std::vector<double> seconds;
        for (int i = 0; i < kSaves; ++i) {
            // A longer or shorter number shifts the rest of the text, so the database has all of it to write.
            Profile().SetGold(Profile().gold() == 9 ? 10 : 9);
            const auto start = std::chrono::steady_clock::now();
            if (!Profile().dataManager->SaveData()) return state.SkipWithError("the profile was not saved");
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(seconds);
        state.SetIterationTime(seconds[seconds.size() / 2]);
        state.counters["worst_ms"] = seconds.back() * 1000;
    }
}

BENCHMARK(SaveFullProfile)
    ->Name("SaveFullProfile_median")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// A returning player's start as far as the save goes: the look at both files, then their opening.
void OpenFullProfileStore(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    {
        Engine engine(EngineOptions{.dataFolder = dataFolder.Path()});
        LoadFullProfile(engine);
        if (!Profile().dataManager->SaveData()) return state.SkipWithError("the profile was not saved");
    }
    const TemporaryFolder elsewhere;
    const Engine engine(EngineOptions{.dataFolder = elsewhere.Path()});
    for ([[maybe_unused]] auto run : state) {
        const Preferences preferences(dataFolder.Path());
        benchmark::DoNotOptimize(preferences.HasKey("PLAYERDATA_JSON"));
    }
}

BENCHMARK(OpenFullProfileStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolbrix
