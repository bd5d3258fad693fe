/*
 * Stores circles and polygons alike, as points plus a radius, so that moving, comparing and
 * overlap tests need no separate cases. Overlaps are decided by Box2D's distance between two
 * hulls, where a moving shape is given by its points at both ends of the move.
 */
#include "engine/physics/Shape.h"

#include <numeric>
#include <stdexcept>

#include <box2d/b2_distance.h>

namespace kolbrix {
namespace {

constexpr float kRounding = 1e-4F;

using SweptPoints = std::array<b2Vec2, 2 * Shape::kMaxCorners>;

// Box2D measures to the hull of the points, and the hull of a shape's two positions is all the ground it swept.
b2DistanceProxy Sweep(const Shape& shape, Vec2 move, SweptPoints& storage) {
    std::size_t count = 0;
    for (const Vec2 point : shape.Points()) {
        storage.at(count++).Set(point.x, point.y);
        // The shape is already at the end of its move, so the start lies back by `move`. Eight
        // corners give 16 points, which just fills the storage.
        if (move != Vec2(0, 0)) storage.at(count++).Set(point.x - move.x, point.y - move.y);
    }
    b2DistanceProxy proxy;
    // The proxy keeps a pointer to these points, so the caller must hold the storage until the
    // distance is measured.
    proxy.Set(storage.data(), static_cast<int>(count), shape.Radius());
    return proxy;
}

}  // namespace

Shape Shape::Circle(float radius, Vec2 centre) {
    Shape circle;
    circle.points_[0] = centre;
    circle.radius_ = radius;
    return circle;
}

Shape Shape::Box(const Rect& rect) {
    return Polygon({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
}

Shape Shape::Polygon(std::initializer_list<Vec2> corners) {
    if (corners.size() < 3 || corners.size() > kMaxCorners) throw std::logic_error("a polygon has 3 to 8 corners");
    Shape polygon;
    std::ranges::copy(corners, polygon.points_.begin());
    polygon.count_ = corners.size();
    return polygon;
}

Vec2 Shape::Centre() const {
    const std::span<const Vec2> points = Points();
    // The mean of the corners, which for a circle is its one point.
    return std::accumulate(points.begin(), points.end(), Vec2(0, 0)) / static_cast<float>(count_);
}

Shape Shape::Transformed(const Affine& transform) const {
    Shape result = *this;
    for (std::size_t i = 0; i < count_; ++i) result.points_[i] = transform * points_[i];
    // With scales 2 and 3, a radius of 1 becomes 3. A polygon's radius is 0 and stays so.
    result.radius_ *= std::max(glm::length(transform.x), glm::length(transform.y));
    return result;
}

bool Shape::Matches(const Shape& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < kRounding; };
    // Corners are compared in order, so the same polygon listed from another corner does not
    // match.
    return std::abs(radius_ - other.radius_) < kRounding && std::ranges::equal(Points(), other.Points(), near);
}

bool Shape::Overlaps(const Shape& other, Vec2 move) const {
    SweptPoints mine;
    SweptPoints theirs;
    b2DistanceInput input;
    input.proxyA = Sweep(*this, {0, 0}, mine);
    input.proxyB = Sweep(other, move, theirs);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Touching counts: circles of radius 0.5 with centres 1 apart have distance 0. A point now at
    // (5, 0) after a move of (10, 0) also meets a shape at the origin, which it crossed on the
    // way.
    return output.distance < kRounding;
}

}  // namespace kolbrix
