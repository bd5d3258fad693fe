#include <benchmark/benchmark.h>

#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "driver/FullProfile.h"
#include "driver/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "services/ServiceManagers.h"
#include "services/account/Services.h"

namespace kolbrix {
namespace {

// All that a caller waits for: building the record, its JSON, the write to disk, and queueing the upload.
void SaveFullProfile(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    Engine engine(EngineOptions{.dataFolder = dataFolder.Path()});
    Node& scene = Service<Scenes>().Root().AddChild("Scene");
    AddServiceManagers(scene);
    AddProfile(scene);
    Services::instance->GetURl();
    while (!Profile().IsReady()) engine.RunFrame(1.0 / 30);
    FillProfile();

    for ([[maybe_unused]] auto save : state) {
        // A longer or shorter number shifts the rest of the text, so the database has all of it to write.
        Profile().SetGold(Profile().gold() == 9 ? 10 : 9);
        if (!Profile().dataManager->SaveData()) state.SkipWithError("the profile was not saved");
    }
}

BENCHMARK(SaveFullProfile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100)
    ->Repetitions(11)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace kolbrix
