#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/base/Math.h"

namespace kolbrix {

/// A convex outline: a circle, which is one point with a radius, or a polygon.
class Shape {
public:
    static constexpr std::size_t kMaxCorners = 8;

    static Shape Circle(float radius, Vec2 centre = {0, 0});
    static Shape Box(const Rect& rect);
    /// Three to eight corners in either order round.
    static Shape Polygon(std::initializer_list<Vec2> corners);

    bool IsCircle() const { return count_ == 1; }
    std::span<const Vec2> Points() const { return {points_.data(), count_}; }
    float Radius() const { return radius_; }
    Vec2 Centre() const;

    /// A circle stays a circle, and takes the larger of the two scales.
    Shape Transformed(const Affine& transform) const;
    /// Equal but for rounding.
    bool Matches(const Shape& other) const;
    /// Whether `other` touches this shape, or did anywhere along the straight `move` that brought it where it is.
    bool Overlaps(const Shape& other, Vec2 move = {0, 0}) const;

private:
    std::array<Vec2, kMaxCorners> points_{};
    std::size_t count_ = 1;
    float radius_ = 0;
};

}  // namespace kolbrix
