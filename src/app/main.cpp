#include <random>

#include "app/CommandLine.h"
#include "engine/MainLoop.h"
#include "engine/storage/Preferences.h"

int main(int argc, char** argv) {
    using namespace kolbrix;
    const auto play = [](LaunchOptions& options) {
        std::random_device entropy;
        options.engine.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
        options.engine.headless = false;
        Engine engine(options.engine);
        // A second copy should be turned away before it flashes a window.
        Preferences::Get();
        MainLoop loop(engine, "Kolbrix", options.fullscreen);
        LaunchGame(engine, options.scene);
        loop.Run();
    };
    return RunProgram(
        argc, argv, "kolbrix", [](CLI::App&, LaunchOptions&) {}, play);
}
