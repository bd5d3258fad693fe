#include <random>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/CommandLine.h"
#include "app/StartFailure.h"
#include "engine/MainLoop.h"
#include "engine/base/Log.h"

namespace {

void KeepLogInDataFolder(const std::string& dataFolder) {
    kolbrix::KeepLogIn(dataFolder + "/kolbrix.log", dataFolder + "/kolbrix-previous.log");
}

}  // namespace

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
        KeepLogInDataFolder(options.engine.dataFolder);
        MainLoop loop(engine, "Kolbrix", options.fullscreen);
        LaunchGame(engine, options.scene);
        loop.Run();
    };
    // The player may have started the game from a menu, where standard error goes unread.
    const auto tell = [](const std::exception& error, const LaunchOptions& options) {
        // A save that failed to open leaves the folder ours, and its log tells what happened; a folder that another
        // copy holds or that cannot be used is left alone.
        const auto* fatal = dynamic_cast<const FatalError*>(&error);
        const bool isOurFolder =
            fatal && fatal->Cause() != FatalCause::FolderInUse && fatal->Cause() != FatalCause::FolderUnusable;
        if (isOurFolder) KeepLogInDataFolder(options.engine.dataFolder);
        TellStartFailure(error, options.engine.dataFolder);
    };
    return RunProgram(argc, argv, "kolbrix", addOptions, play, tell);
}
