#include <random>

#include <malloc.h>

#include "app/CommandLine.h"
#include "app/StartFailure.h"
#include "engine/MainLoop.h"

int main(int argc, char** argv) {
    using namespace kolbrix;
    // Pictures are decoded into large blocks that live for a moment. Without a fixed threshold the heap learns to keep
    // such blocks, and the game's peak grows by some fifteen megabytes; with one, each is given back when freed.
    constexpr int kLargestHeapBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    const auto play = [](LaunchOptions& options) {
        std::random_device entropy;
        options.engine.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
        options.engine.headless = false;
        Engine engine(options.engine);
        // A second copy should be turned away before it flashes a window.
        OpenStore(options.engine.dataFolder);
        MainLoop loop(engine, "Kolbrix", options.fullscreen);
        LaunchGame(engine, options.scene);
        loop.Run();
    };
    // The player may have started the game from a menu, where standard error goes unread.
    const auto tell = [](const std::exception& error, const LaunchOptions& options) {
        TellStartFailure(error, options.engine.dataFolder);
    };
    return RunProgram(
        argc, argv, "kolbrix", [](CLI::App&, LaunchOptions&) {}, play, tell);
}
