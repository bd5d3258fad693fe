#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"

struct SDL_Renderer;

namespace kolbrix {

class SpriteCache;

enum class Blend { Normal, Additive };

/// A corner in the node's space, and the place in the sprite's ink that it shows (0 to 1 from the bottom left).
struct Vertex {
    Vec2 position{0, 0};
    Vec2 at{0, 0};
    Color color;
};

/// What a `Graphic` draws with, in its node's space. It gathers triangles into few draw calls: a shape joins an earlier
/// call on its texture when it touches nothing drawn since, and additive ones need none of their own. The renderer
/// owns it.
class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(sprites) {}

    /// At its own size, with its pivot at the origin of `local`.
    void Draw(Sprite sprite, const Affine& local, Color color, Blend blend = Blend::Normal);
    /// With its box stretched over `box`.
    void Draw(Sprite sprite, const Rect& box, Color color, Blend blend = Blend::Normal);
    /// The same, but only the part of the box given as fractions of it.
    void DrawPart(Sprite sprite, const Rect& box, const Rect& part, Color color, Blend blend = Blend::Normal);
    /// The corners go round the quad.
    void DrawQuad(Sprite sprite, const std::array<Vertex, 4>& corners, Blend blend = Blend::Normal);
    /// A convex polygon, or a fan around the first corner.
    void DrawFan(Sprite sprite, std::span<const Vertex> corners, Blend blend = Blend::Normal);

    /// Pixels per unit of the node's space.
    float PixelScale() const { return std::max(glm::length(toPixels.x), glm::length(toPixels.y)); }

    /// From the node's space to pixels from the top left. A graphic that works in world space assigns `worldToPixels`.
    Affine toPixels;
    Affine worldToPixels;
    /// Inherited from canvas groups; multiplied into everything drawn.
    Color tint;

    // For the renderer.
    void Begin(Vec2 targetSize);
    void SetClip(const std::optional<Rect>& pixels) { clip_ = pixels; }
    void Flush();
    /// Forgets what is waiting to be drawn.
    void Discard();
    int drawCalls = 0;

private:
    struct Point {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::vector<int> indices;
        /// Boxes that together hold all of its shapes.
        std::vector<Rect> covered;
    };

    Batch& BatchFor(const Texture* texture, const Rect& bounds);
    TextureRegion RegionOf(const SpriteData& sprite, std::span<const Vertex> corners);
    bool HidesAll(std::span<const Point> shape, const Rect& bounds) const;
    void Send(const Batch& batch);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    Rect target_;
    std::optional<Rect> clip_;
    std::vector<Point> points_;
    std::vector<Point> gathered_;
    /// Only the first `batchCount_` are in use; the rest keep their memory for the next frame.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
};

}  // namespace kolbrix
