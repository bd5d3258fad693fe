// SDL's pictures in memory. For the engine's own source files only.
#pragma once

#include <memory>
#include <new>
#include <span>

#include <SDL.h>

namespace kolbrix {

/// That of our picture files, so that reading one needs no second copy.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Transparent all over.
inline Surface MakeSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(kPixelFormat), kPixelFormat));
    if (!surface) throw std::bad_alloc();
    return surface;
}

/// Row after row; a surface of four bytes a pixel has no padding.
inline std::span<Uint32> PixelsOf(const SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

}  // namespace kolbrix
