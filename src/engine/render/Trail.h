#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace kolbrix {

/// A ribbon along the path that its node was seen to take, narrowing and fading from `color` at the node to
/// `endColor` at the tail. It stays where it was laid in the world. Disabling it clears it.
class Trail : public Graphic {
public:
    /// The sprite's right side is at the node.
    explicit Trail(Sprite texture = Sprite::White()) : sprite(texture) {}

    Sprite sprite;
    /// While off, nothing is added and what is there runs out.
    bool emitting = true;
    /// How many seconds of game time a piece lasts.
    float time = 0.25F;
    /// In the node's units, so the ribbon grows with its node.
    float width = 0.3F;
    /// The width at the tail, as a multiple of that.
    float endScale = 0;
    Color endColor = kWhite.WithAlpha(0);
    bool additive = false;

    /// Call it when placing the node somewhere else, or the ribbon spans the jump.
    void Clear() { points_.clear(); }
    /// In world units.
    float Length() const;

    void Draw(Painter& painter, const Rect& rect) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        float width;
        double laidAt;
        bool joinsPrevious;
    };

    void Advance();
    /// The unit vector across the ribbon at a point.
    Vec2 Across(std::size_t index) const;

    std::vector<Point> points_;  ///< Oldest first.
    bool wasEmitting_ = false;
};

}  // namespace kolbrix
