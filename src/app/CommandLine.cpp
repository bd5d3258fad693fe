/*
 * Turns a command line into launch options, runs the program's body with them, and turns every
 * standard exception into an exit status. The shared options are declared first, then the caller's
 * own, and only then is the line parsed. Option values are written straight into one options
 * object, which the body may change further and which the failure callback receives in that state.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/MainLoop.h"
#include "engine/base/Log.h"

namespace kolbrix {
namespace {

constexpr int kBadUsage = 2;

// The whole text must be a number in range: "720p" stops before the end, an empty text is an
// error, and "-5" parses but falls below the least. `side` may already be overwritten when the
// answer is false.
bool ReadSide(std::string_view digits, int& side) {
    constexpr int kLeast = 120;
    constexpr int kMost = 8192;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, side);
    return error == std::errc() && stop == end && side >= kLeast && side <= kMost;
}

// An empty name would quietly stand for the default: the player's own save, or no servers at all.
const CLI::Validator kNamed(
    [](const std::string& text) { return text.empty() ? std::string("expected a name, not the empty text") : ""; },
    "NOT EMPTY");

// "1280x720" splits at its first x into 1280 and 720; "1280x720x2" leaves "720x2" for the height,
// which is refused. The search result is tested first, because adding one to `npos` would wrap to
// zero.
void ReadSize(std::string_view text, EngineOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), options.width) ||
        !ReadSide(text.substr(cross + 1), options.height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each 120 to 8192, such as 1280x720");
    }
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& name,
               const std::function<void(CLI::App&, LaunchOptions&)>& addOptions,
               const std::function<void(LaunchOptions&)>& run,
               const std::function<void(const std::exception&, const LaunchOptions&)>& tell) {
    LaunchOptions options;
    CLI::App parser("Kolbrix, one-versus-one arcade football", name);
    parser.add_option("--data-dir", options.engine.dataFolder, "Where the save and the settings are kept")
        ->type_name("DIR")
        ->check(kNamed);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options.engine); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    parser.add_option("--services", options.engine.servicesFile, "Settings of real servers, as JSON")
        ->type_name("FILE")
        ->check(kNamed);
    addOptions(parser, options);
    try {
        parser.parse(argc, argv);
        // Filled in after parsing, so a given folder wins, and before `run`, so that it and `tell`
        // see the folder in use.
        if (options.engine.dataFolder.empty()) options.engine.dataFolder = MainLoop::UserDataFolder("Kolbrix");
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Caught before ParseError, its base class: a request for help arrives as an exception
        // too, but is no mistake.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Log(fmt::format("{}: {}", name, error.what()), LogLevel::Error);
        return kBadUsage;
    } catch (const std::exception& error) {
        Log(fmt::format("{}: {}", name, error.what()), LogLevel::Error);
        if (tell) tell(error, options);
        return EXIT_FAILURE;
    }
}

}  // namespace kolbrix
