// The benchmarks print their table alone. What the game says as it runs, and whatever a library it uses complains of,
// goes to a file beside the program, which the last line names.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

namespace {

/// Other formats are read by programs, which want nothing after them.
bool PrintsATable(int argc, char** argv) {
    constexpr std::string_view kFormat = "--benchmark_format=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kFormat) && argument.substr(kFormat.size()) != "console") return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool printsATable = PrintsATable(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::filesystem::path log = std::filesystem::canonical("/proc/self/exe").parent_path() / "bench.log";
    std::FILE* file = std::fopen(log.c_str(), "w");
    if (!file) {
        std::perror(log.c_str());
        return 1;
    }
    // The table's header is written to the error stream, so that stream now joins the table, and the log takes the
    // descriptor underneath, where the game and its libraries write.
    std::cerr.rdbuf(std::cout.rdbuf());
    std::fflush(stderr);
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (printsATable) fmt::print("\nThe game's log: {}\n", log.string());
    return 0;
}
