#pragma once

#include <functional>
#include <string>

#include "app/App.h"

namespace CLI {
class App;
}

namespace kolbrix {

struct LaunchOptions {
    EngineOptions engine;
    std::string scene = kSplashScene;
    bool fullscreen = false;
};

/// The body of a program's `main`: reads the options that the game and its driver share, and those that `addOptions`
/// declares, then calls `run`. Any failure ends as one line on standard error and a non-zero status; one that `run`
/// meets is also handed to `tell`, when given. A mistake in the command line is only written: whoever typed it reads
/// standard error.
int RunProgram(int argc, char** argv, const std::string& name,
               const std::function<void(CLI::App&, LaunchOptions&)>& addOptions,
               const std::function<void(LaunchOptions&)>& run,
               const std::function<void(const std::exception&, const LaunchOptions&)>& tell = {});

}  // namespace kolbrix
