#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "engine/Engine.h"

namespace kolbrix {

void Log(std::string_view line) {
    const std::string whole = fmt::format("{}\n", line);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void ReportProblem(std::string description) {
    // A fault in per-frame code would otherwise repeat for as long as the game runs.
    constexpr std::size_t kMostProblems = 200;
    if (Engine::Exists()) {
        auto& problems = Engine::Get().problems;
        if (problems.size() >= kMostProblems || std::ranges::find(problems, description) != problems.end()) return;
        problems.push_back(description);
    }
    Log("problem: " + std::move(description));
}

}  // namespace kolbrix
