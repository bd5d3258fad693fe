#include "engine/render/GraphicsFacts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include <SDL.h>

namespace kolbrix {
namespace {

// The few GL and GLX names used here, so that neither set of headers is needed.
using GlEnum = unsigned int;
constexpr GlEnum kGlRenderer = 0x1F01;
constexpr GlEnum kGlShadingLanguageVersion = 0x8B8C;
constexpr GlEnum kGlxRendererVideoMemory = 0x8187;   // In megabytes.
constexpr GlEnum kNvxDedicatedVideoMemory = 0x9047;  // In kilobytes.
constexpr GlEnum kAtiTextureFreeMemory = 0x87FC;     // Four figures in kilobytes, the first the free total.
constexpr int kKilobytesPerMegabyte = 1024;

using GetString = const unsigned char* (*)(GlEnum);
using GetIntegers = void (*)(GlEnum, int*);
using GetCurrent = void* (*)();
using QueryExtensions = const char* (*)(void*, int);
using QueryRendererInteger = int (*)(int, unsigned int*);

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

std::string_view TextOf(GetString getString, GlEnum name) {
    const unsigned char* text = getString ? getString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Only a GLX context can answer the renderer query, and its functions are found under any context, so the one that
/// is current must be asked.
int GlxVideoMemory() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 0;
    const auto context = Find<GetCurrent>("glXGetCurrentContext");
    const auto display = Find<GetCurrent>("glXGetCurrentDisplay");
    const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
    const auto query = Find<QueryRendererInteger>("glXQueryCurrentRendererIntegerMESA");
    if (!context || !display || !extensions || !query || !context() || !display()) return 0;
    const char* listed = extensions(display(), 0);
    if (!listed || std::string_view(listed).find("GLX_MESA_query_renderer") == std::string_view::npos) return 0;
    unsigned int megabytes = 0;
    return query(static_cast<int>(kGlxRendererVideoMemory), &megabytes) ? static_cast<int>(megabytes) : 0;
}

int GlVideoMemory(GetIntegers getIntegers) {
    if (!getIntegers) return 0;
    if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        int kilobytes = 0;
        getIntegers(kNvxDedicatedVideoMemory, &kilobytes);
        return kilobytes / kKilobytesPerMegabyte;
    }
    if (SDL_GL_ExtensionSupported("GL_ATI_meminfo")) {
        // This driver tells only what is free, which at start-up is close to the whole.
        std::array<int, 4> kilobytes{};
        getIntegers(kAtiTextureFreeMemory, kilobytes.data());
        return kilobytes[0] / kKilobytesPerMegabyte;
    }
    return 0;
}

/// The rasterisers that draw with the processor name themselves so.
bool IsSoftware(std::string_view rendererName) {
    return rendererName.starts_with("llvmpipe") || rendererName.starts_with("softpipe");
}

}  // namespace

GraphicsFacts GraphicsFacts::Read(SDL_Renderer* renderer) {
    GraphicsFacts facts;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        facts.largestTexture = std::min(info.max_texture_width, info.max_texture_height);
    }
    if (!SDL_GL_GetCurrentContext()) return facts;

    const auto getString = Find<GetString>("glGetString");
    facts.shaderLevel = ShaderLevelOf(TextOf(getString, kGlShadingLanguageVersion));
    facts.isSoftware = IsSoftware(TextOf(getString, kGlRenderer));
    facts.memoryMegabytes = GlxVideoMemory();
    if (facts.memoryMegabytes == 0) facts.memoryMegabytes = GlVideoMemory(Find<GetIntegers>("glGetIntegerv"));
    // What the renderer query answers for a software rasteriser, where there is one to ask.
    if (facts.memoryMegabytes == 0 && facts.isSoftware) facts.memoryMegabytes = SDL_GetSystemRAM();
    return facts;
}

int GraphicsFacts::ShaderLevelOf(std::string_view version) {
    // The level grows with what the shading language lets a shader do:
    //
    //   desktop GL     OpenGL ES   brings                                        level
    //   1.10, 1.20     1.00        vertex and fragment stages                    20
    //   1.30, 1.40     3.00        integers, texture arrays, instancing          30
    //   1.50, 3.30                 a geometry stage                              40
    //   4.00 - 4.20    3.10        tessellation (ES: compute, indirect drawing)  46
    //   4.30 and on    3.20        compute, storage buffers (ES: all the above)  50
    struct Step {
        int from;  ///< The version times 100.
        int level;
    };
    constexpr std::array kDesktop{Step{0, 20}, Step{130, 30}, Step{150, 40}, Step{400, 46}, Step{430, 50}};
    constexpr std::array kEmbedded{Step{0, 20}, Step{300, 30}, Step{310, 46}, Step{320, 50}};

    const bool isEmbedded = version.find(" ES ") != std::string_view::npos;
    const std::size_t start = version.find_first_of("0123456789");
    if (start == std::string_view::npos) return 0;
    const char* end = version.data() + version.size();
    int major = 0;
    int minor = 0;
    const auto [dot, failed] = std::from_chars(version.data() + start, end, major);
    if (failed != std::errc() || dot == end || *dot != '.') return 0;
    const auto [after, wrong] = std::from_chars(dot + 1, end, minor);
    if (wrong != std::errc()) return 0;
    // "4.5" is "4.50".
    if (after - dot == 2) minor *= 10;

    const int number = major * 100 + minor;
    int level = 0;
    for (const Step& step : isEmbedded ? std::span<const Step>(kEmbedded) : std::span<const Step>(kDesktop)) {
        if (number >= step.from) level = step.level;
    }
    return level;
}

}  // namespace kolbrix
