#include <random>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/CommandLine.h"
#include "app/StartFailure.h"
#include "engine/MainLoop.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    using namespace kolbrix;
    // Pictures are decoded into large blocks that live for a moment. Without a fixed threshold the heap learns to keep
    // such blocks, and the game's peak grows by some fifteen megabytes; with one, each is given back when freed.
    constexpr int kLargestHeapBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // A player who started the game from a terminal reads it as trouble, so the news of the run go to the data folder.
    bool verbose = false;
    const auto addOptions = [&verbose](CLI::App& parser, LaunchOptions&) {
        parser.add_flag("--verbose", verbose, "Write the whole log on standard error too");
    };
    const auto play = [&verbose](LaunchOptions& options) {
        if (!verbose) QuietStandardError();
        std::random_device entropy;
        options.engine.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
        options.engine.headless = false;
        Engine engine(options.engine);
        // A second copy should be turned away before it flashes a window, and before it moves the first one's log.
        OpenStore(options.engine.dataFolder);
        KeepLogIn(options.engine.dataFolder + "/kolbrix.log", options.engine.dataFolder + "/kolbrix-previous.log");
        MainLoop loop(engine, "Kolbrix", options.fullscreen);
        LaunchGame(engine, options.scene);
        loop.Run();
    };
    // The player may have started the game from a menu, where standard error goes unread.
    const auto tell = [](const std::exception& error, const LaunchOptions& options) {
        TellStartFailure(error, options.engine.dataFolder);
    };
    return RunProgram(argc, argv, "kolbrix", addOptions, play, tell);
}
