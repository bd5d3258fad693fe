/*
 * Collects what is known about the device and the user's language into one DeviceFacts. Gather
 * draws on the kernel's tables, the renderer, the environment and a small file that keeps the
 * install's identifier. Facts that the tables don't give come out as empty text or 0 instead of an
 * error.
 */
#include "platform/DeviceFacts.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"
#include "engine/render/Renderer.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {
namespace {

/// The value of the first "name : value" line of one of the kernel's tables.
std::string KernelValue(const char* table, std::string_view name) {
    std::ifstream file(table);
    for (std::string line; std::getline(file, line);) {
        // Looks for a colon with a space, so a line whose value is missing is passed over. The
        // name need only begin the line, and padding after the first space stays in the value.
        const std::size_t colon = line.find(": ");
        if (line.starts_with(name) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

constexpr const char* kNeutralCulture = "en-US";

std::string OrNeutral(std::string culture) {
    return culture.empty() ? kNeutralCulture : culture;
}

std::string InstallIdentifier(const StateFile& file) {
    // The identifier lasts as long as the file: without a stored one, the install counts as new.
    std::string id = file.Read()["id"].Text();
    if (id.empty()) {
        id = crypto::NewGuid();
        file.Write({{"id", id}});
    }
    return id;
}

}  // namespace

std::string DeviceFacts::CultureName(std::string_view locale) {
    // Drops the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de-DE", and "C.UTF-8"
    // becomes "C", which names no culture.
    std::string culture(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(culture, '_', '-');
    return culture == "C" || culture == "POSIX" ? "" : culture;
}

std::string DeviceFacts::UsersCulture() {
    // The first of these that is set decides, as it does for every other program.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset. One set to "C" does decide: LC_ALL=C gives
        // en-US even if LANG is de_DE.
        if (!value || *value == '\0') continue;
        return OrNeutral(CultureName(value));
    }
    return kNeutralCulture;
}

DeviceFacts DeviceFacts::Gather(const std::string& folder, const std::string& locale) {
    constexpr long kKilobytesPerMegabyte = 1024;
    // atol skips the padding and stops at the unit: "   16384000 kB" gives 16384000, which is
    // 16000 megabytes. A missing line gives 0.
    const long memoryKilobytes = std::atol(KernelValue("/proc/meminfo", "MemTotal").c_str());
    const GraphicsFacts graphics = Renderer::DeviceFacts();
    return {
        .uniqueIdentifier = InstallIdentifier(StateFile(folder + "/device.json")),
        .cultureName = locale.empty() ? UsersCulture() : OrNeutral(CultureName(locale)),
        .appVersion = KOLBRIX_VERSION,
        .processorType = KernelValue("/proc/cpuinfo", "model name"),
        .processorFrequency = std::atoi(KernelValue("/proc/cpuinfo", "cpu MHz").c_str()),
        .systemMemorySize = static_cast<int>(memoryKilobytes / kKilobytesPerMegabyte),
        .graphicsMemorySize = graphics.memoryMegabytes,
        .maxTextureSize = graphics.largestTexture,
        .graphicsShaderLevel = graphics.shaderLevel,
    };
}

}  // namespace kolbrix
