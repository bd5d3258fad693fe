#include <array>
#include <cerrno>
#include <charconv>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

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

/// Standard input a line at a time. It reads the descriptor itself and looks every few milliseconds for SIGTERM,
/// which another of the process's threads may be the one to take, so that a wait for the next line never hides it.
class InputLines {
public:
    /// The next line, the last one with or without its end; nothing once the input has ended or SIGTERM has come.
    std::optional<std::string> Next() {
        constexpr int kLookMilliseconds = 20;
        for (;;) {
            if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            if (Driver::IsTerminated()) return std::nullopt;
            if (ended_) return pending_.empty() ? std::nullopt : std::optional(std::exchange(pending_, {}));
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            if (poll(&input, 1, kLookMilliseconds) <= 0) continue;
            std::array<char, 4096> block{};
            const ssize_t read = ::read(STDIN_FILENO, block.data(), block.size());
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) ended_ = true;
            if (read > 0) pending_.append(block.data(), static_cast<std::size_t>(read));
        }
    }

private:
    std::string pending_;
    bool ended_ = false;
};

void Drive(LaunchOptions& options) {
    Driver::QuitOnTerminate();
    Driver driver(options);
    InputLines input;
    while (!driver.engine.quitRequested) {
        std::optional<std::string> line = input.Next();
        if (!line) break;
        if (line->ends_with('\r')) line->pop_back();
        if (!line->empty()) std::cout << driver.Execute(*line) << std::endl;
    }
    // Between two commands; during one, its frames have seen to it.
    if (Driver::IsTerminated()) driver.Quit();
}

}  // namespace
}  // namespace kolbrix

int main(int argc, char** argv) {
    return kolbrix::RunProgram(argc, argv, "kolbrix-drive", kolbrix::AddOptions, kolbrix::Drive);
}
