#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/Engine.h"

namespace kolbrix {
namespace {

/// Where the lines go. Lines may come from the threads of outside libraries as well as the game's own.
struct LogSinks {
    std::mutex guard;
    bool isStandardErrorQuiet = false;
    bool isHolding = false;
    std::vector<std::string> held;
    std::FILE* file = nullptr;
    std::size_t written = 0;
};

LogSinks& Sinks() {
    static LogSinks sinks;
    return sinks;
}

// A start that fails before its log has a place keeps no more than this; what comes first tells most.
constexpr std::size_t kMostHeldLines = 2000;
// The log shares the disk with the save, so a run that logs without end must not fill it.
constexpr std::size_t kLargestLogFile = 8 * 1024 * 1024;

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

void WriteToFile(LogSinks& sinks, const std::string& entry) {
    if (sinks.written >= kLargestLogFile) return;
    sinks.written += entry.size();
    const std::string_view text =
        sinks.written < kLargestLogFile ? std::string_view(entry) : "info    the log is cut here: it is full\n";
    std::fwrite(text.data(), 1, text.size(), sinks.file);
    std::fflush(sinks.file);
}

}  // namespace

void Log(std::string_view line, LogLevel level) {
    LogSinks& sinks = Sinks();
    const std::lock_guard lock(sinks.guard);
    if (!sinks.isStandardErrorQuiet || level != LogLevel::Info) {
        const std::string whole = fmt::format("{}\n", line);
        std::fwrite(whole.data(), 1, whole.size(), stderr);
    }
    // The file marks each line's level, as standard error cannot be read back to tell.
    std::string entry = fmt::format("{:<8}{}\n", NameOf(level), line);
    if (sinks.file) {
        WriteToFile(sinks, entry);
    } else if (sinks.isHolding && sinks.held.size() < kMostHeldLines) {
        sinks.held.push_back(std::move(entry));
    }
}

void QuietStandardError() {
    LogSinks& sinks = Sinks();
    const std::lock_guard lock(sinks.guard);
    sinks.isStandardErrorQuiet = true;
    sinks.isHolding = true;
}

void KeepLogIn(const std::string& path, const std::string& previous) {
    LogSinks& sinks = Sinks();
    std::unique_lock lock(sinks.guard);
    // Once a run: a second call would move this run's own log aside.
    if (sinks.file) return;
    std::error_code ignored;
    // The first run has no log to keep.
    std::filesystem::rename(path, previous, ignored);
    std::FILE* file = std::fopen(path.c_str(), "w");
    const int error = errno;
    std::vector<std::string> held = std::exchange(sinks.held, {});
    sinks.isHolding = false;
    if (!file) {
        lock.unlock();
        const std::string reason = std::error_code(error, std::generic_category()).message();
        Log(fmt::format("cannot keep the log in {}: {}", path, reason), LogLevel::Warning);
        return;
    }
    sinks.file = file;
    sinks.written = 0;
    for (const std::string& entry : held) WriteToFile(sinks, entry);
}

void ReportProblem(std::string description) {
    // A fault in per-frame code would otherwise repeat for as long as the game runs.
    constexpr std::size_t kMostProblems = 200;
    if (Engine::Exists()) {
        auto& problems = Engine::Get().problems;
        if (problems.size() >= kMostProblems || std::ranges::find(problems, description) != problems.end()) return;
        problems.push_back(description);
    }
    Log("problem: " + std::move(description), LogLevel::Warning);
}

}  // namespace kolbrix
