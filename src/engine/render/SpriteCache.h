#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace kolbrix {

class Renderer;

/// Brings baked art onto the graphics card as it is drawn. Sprites share one page, each halved until it is about as
/// large as on screen; when the page is full it starts afresh. Large pictures are read from the smallest of their
/// baked halves that is still as sharp as the screen, get a texture each, and the least recently drawn give way. The
/// renderer owns it.
///
/// Decoding is most of the cost of a screen's first frame, so the renderer draws a frame first with the cache
/// deferring: what is not on the card yet is only noted, then decoded on several threads at once, and the frame is
/// drawn again.
class SpriteCache {
public:
    explicit SpriteCache(Renderer& renderer);
    ~SpriteCache();

    /// `scale` is screen pixels for each of the picture's own. Good until the next call. While deferring, a sprite that
    /// is not on the card is noted and given an empty region.
    TextureRegion Locate(const SpriteData& sprite, float scale);

    void SetDeferring(bool deferring) { deferring_ = deferring; }
    bool HasDeferred() const { return !deferred_.empty(); }
    /// Brings what was noted onto the card.
    void LoadDeferred();

private:
    static constexpr std::size_t kSizes = 4;

    /// A sprite at one of its sizes, or a large picture.
    struct Want {
        const SpriteData* sprite = nullptr;
        std::size_t halvings = 0;
        bool large = false;

        friend bool operator==(const Want&, const Want&) = default;
    };

    struct Packer;
    struct Picture {
        Texture texture;
        long lastDrawnInFrame = 0;
    };

    TextureRegion LocateLarge(const SpriteData& sprite);
    TextureRegion Defer(const Want& want);
    void LoadNow(const Want& want);
    /// Keeps its decoded pixels: framed on the page, or in a texture of their own.
    void Keep(const Want& want, const SDL_Surface& pixels);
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
    bool deferring_ = false;
    std::vector<Want> deferred_;
};

}  // namespace kolbrix
