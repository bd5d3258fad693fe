// SDL's pictures in memory. For the engine's own source files only.
#pragma once

#include <memory>
#include <new>

#include <SDL.h>

namespace kolbrix {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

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

inline Surface ToPremultiplied(SDL_Surface& source) {
    Surface result(SDL_ConvertSurfaceFormat(&source, kPixelFormat, 0));
    if (!result) throw std::bad_alloc();
    SDL_PremultiplyAlpha(result->w, result->h, kPixelFormat, result->pixels, result->pitch, kPixelFormat,
                         result->pixels, result->pitch);
    return result;
}

}  // namespace kolbrix
