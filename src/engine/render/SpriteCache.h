#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace kolbrix {

class Renderer;

/// Brings baked art onto the graphics card as it is drawn. Sprites share one page, each halved until it is about as
/// large as on screen; when the page is full it starts afresh. Large pictures are read from the smallest of their
/// baked halves that is still as sharp as the screen, get a texture each, and the least recently drawn give way. The
/// renderer owns it.
class SpriteCache {
public:
    explicit SpriteCache(Renderer& renderer);
    ~SpriteCache();

    /// `scale` is screen pixels for each of the picture's own. Good until the next call.
    TextureRegion Locate(const SpriteData& sprite, float scale);

private:
    static constexpr std::size_t kSizes = 4;

    struct Packer;
    struct Picture {
        Texture texture;
        long lastDrawnInFrame = 0;
    };

    TextureRegion LocateLarge(const SpriteData& sprite);
    void ReleaseStalePictures(float pixelsWanted);
    Rect Store(const SDL_Surface& framed);
    void StartPage();

    Renderer& renderer_;
    Texture page_;
    std::unique_ptr<Packer> packer_;
    long pageStartedInFrame_ = 0;
    /// For each sprite, its place at full size, at half size, and so on.
    std::unordered_map<const SpriteData*, std::array<std::optional<Rect>, kSizes>> places_;
    std::unordered_map<const SpriteData*, Picture> pictures_;
};

}  // namespace kolbrix
