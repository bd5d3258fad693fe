// What the fuzzers share. Include it once to a program: it holds libFuzzer's entry point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "driver/TemporaryFolder.h"
#include "engine/Engine.h"

namespace kolbrix {

/// Each fuzzer defines this. An exception that escapes it is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// A bare engine with the shipped data, an empty data folder and a clock that stands still.
struct FuzzEngine {
    TemporaryFolder folder;
    Engine engine{
        {.dataFolder = folder.Path(), .resourceFolder = KOLBRIX_ASSETS, .wallClock = DateTime(2027, 3, 4, 10)}};
};

}  // namespace kolbrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kolbrix::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
