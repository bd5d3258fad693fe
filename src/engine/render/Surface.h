// SDL's pictures in memory. For the engine's own source files only.
#pragma once

#include <memory>
#include <new>

#include <SDL.h>

namespace kolbrix {

/// That of a PNG file, so that reading one needs no second copy.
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

inline Surface ToPremultiplied(Surface source) {
    Surface result = source->format->format == kPixelFormat
                         ? std::move(source)
                         : Surface(SDL_ConvertSurfaceFormat(source.get(), kPixelFormat, 0));
    if (!result) throw std::bad_alloc();
    // SDL knows only ARGB here; on a little-endian machine that differs just in the order of the colours.
    static_assert(kPixelFormat == SDL_PIXELFORMAT_ABGR8888);
    constexpr Uint32 kAlphaFirst = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(result->w, result->h, kAlphaFirst, result->pixels, result->pitch, kAlphaFirst, result->pixels,
                         result->pitch);
    return result;
}

}  // namespace kolbrix
