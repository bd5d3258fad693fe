// What the graphics driver says of the device, for the figures that the game reports about it.
#pragma once

#include <string_view>

struct SDL_Renderer;

namespace kolbrix {

/// Figures of the graphics device. A figure that its driver does not tell is 0.
struct GraphicsFacts {
    /// Pixels along a side.
    int largestTexture = 0;
    int memoryMegabytes = 0;
    int shaderLevel = 0;
    /// The drawing is done by the processor, in the machine's own memory.
    bool isSoftware = false;

    /// Asks the driver behind `renderer`, whose GL context must be the current one.
    static GraphicsFacts Read(SDL_Renderer* renderer);
    /// For a GL shading language version as the driver words it, such as "4.50" or "OpenGL ES GLSL ES 3.00"; 0 when
    /// there is none in it.
    static int ShaderLevelOf(std::string_view version);
};

}  // namespace kolbrix
