#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/Driver.h"

namespace kolbrix {
namespace {

void AddOptions(CLI::App& parser, LaunchOptions& options) {
    const auto readNow = [&options](const std::string& text) {
        options.engine.wallClock = DateTime::Parse(text, kIsoDateTime);
        if (!options.engine.wallClock)
            throw CLI::ValidationError("--now", "expected a time such as 2026-03-04T10:00:00");
    };
    const auto readSeed = [&options](const std::string& text) {
        // The parser's own conversion lets a number that is too large wrap round unnoticed.
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, options.engine.seed);
        if (error != std::errc() || stop != end)
            throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    };
    parser.add_option_function<std::string>("--seed", readSeed, "The seed of all chance")->type_name("N");
    parser.add_option_function<std::string>("--now", readNow, "The local wall clock at launch")->type_name("DATE-TIME");
    parser.add_option("--locale", options.engine.locale, "The device's language, such as es-ES")->type_name("CODE");
    parser.add_option("--notch", options.engine.notch, "Pixels lost to a notch on each side")
        ->check(CLI::Range(0, 400));
}

void Drive(LaunchOptions& options) {
    Driver driver(options);
    for (std::string line; !driver.engine.quitRequested && std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) std::cout << driver.Execute(line) << std::endl;
    }
}

}  // namespace
}  // namespace kolbrix

int main(int argc, char** argv) {
    return kolbrix::RunProgram(argc, argv, "kolbrix-drive", kolbrix::AddOptions, kolbrix::Drive);
}
