#pragma once

#include <vector>

#include "engine/animation/Tween.h"

namespace kolbrix {

/// Owns the scale of the ball's or a footballer's node: a normal size times the factors of the power-ups now in
/// force. The scale is always worked out afresh, so it returns exactly however they overlap. Never set it directly.
class Resizer : public Component {
public:
    /// Negative to mirror.
    void SetNormalScale(Vec2 scale);
    /// Swells or shrinks to the new size.
    void AddFactor(float factor);
    /// Snaps to the size that is left.
    void RemoveFactor(float factor);
    /// The present size as a multiple of the normal one.
    float Factor() const { return GetNode().scale.y / normalScale_.y; }

private:
    Vec2 Wanted() const;
    void Snap();

    Vec2 normalScale_{1, 1};
    std::vector<float> factors_;
    Tween change_;
};

}  // namespace kolbrix
