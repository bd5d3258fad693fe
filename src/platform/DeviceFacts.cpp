#include "platform/DeviceFacts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
        const std::size_t colon = line.find(": ");
        if (line.starts_with(name) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

/// From the environment, where "es_ES.UTF-8" means "es-ES".
std::string UsersCulture() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        std::string culture(value, std::strcspn(value, ".@"));
        std::ranges::replace(culture, '_', '-');
        if (culture != "C" && culture != "POSIX") return culture;
        break;
    }
    return "en-US";
}

std::string InstallIdentifier(const StateFile& file) {
    std::string id = file.Read()["id"].Text();
    if (id.empty()) {
        id = crypto::NewGuid();
        file.Write({{"id", id}});
    }
    return id;
}

}  // namespace

DeviceFacts DeviceFacts::Gather(const std::string& folder, const std::string& locale) {
    constexpr long kKilobytesPerMegabyte = 1024;
    const long memoryKilobytes = std::atol(KernelValue("/proc/meminfo", "MemTotal").c_str());
    const GraphicsFacts graphics = Renderer::DeviceFacts();
    return {
        .uniqueIdentifier = InstallIdentifier(StateFile(folder + "/device.json")),
        .cultureName = locale.empty() ? UsersCulture() : locale,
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
