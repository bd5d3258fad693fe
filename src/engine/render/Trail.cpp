/*
 * Lays points at the node's drawn place as it moves, and draws a quad between each two that are
 * joined. Advance runs on lateUpdate, dropping old points before it adds a new one; Draw and
 * Length only read the list. `joinsPrevious` parts one stretch from the next, so a pause in
 * emitting leaves a gap.
 */
#include "engine/render/Trail.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"

namespace kolbrix {

void Trail::OnEnable() {
    Listen(Engine::Get().lateUpdate, &Trail::Advance);
}

// With `time` at 0.25 and points 0.4, 0.3 and 0.1 seconds old, the first goes and the second
// stays.
void Trail::Advance() {
    // One expired point stays, so that the tail runs out smoothly instead of a piece at a time.
    const double expiry = Time::Now() - time;
    while (points_.size() > 1 && points_[1].laidAt <= expiry) points_.erase(points_.begin());

    // Has to come before the return below, so that a pause is remembered and the next point starts
    // a new stretch.
    const bool joins = std::exchange(wasEmitting_, emitting) && !points_.empty();
    if (!emitting) return;
    const Affine place = GetNode().DrawnTransform();
    if (joins && points_.back().position == place.origin) return;
    points_.push_back({place.origin, width * glm::length(place.y), Time::Now(), joins});
}

float Trail::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (points_[i].joinsPrevious) length += glm::distance(points_[i - 1].position, points_[i].position);
    }
    return length;
}

Vec2 Trail::Across(std::size_t index) const {
    // A neighbour counts only within the same stretch; at its ends the point itself stands in.
    const std::size_t before = index > 0 && points_[index].joinsPrevious ? index - 1 : index;
    const std::size_t after = index + 1 < points_.size() && points_[index + 1].joinsPrevious ? index + 1 : index;
    const Vec2 along = Normalized(points_[after].position - points_[before].position);
    return {-along.y, along.x};
}

void Trail::Draw(Painter& painter, const Rect& /*rect*/) {
    // `side` is 0 for the ribbon's right edge and 1 for its left.
    const auto corner = [this](std::size_t index, float side) {
        const Point& point = points_[index];
        // The clamp is for the expired point that stays. At `time` 0.25, a point 0.1 seconds old
        // has age 0.4 and, with endScale 0, 0.6 of its width.
        const float age = Clamp01(static_cast<float>(Time::Now() - point.laidAt) / time);
        const float offset = point.width * Lerp(1.0F, endScale, age) * (side - 0.5F);
        return Vertex{point.position + Across(index) * offset, {1 - age, side}, Lerp(color, endColor, age)};
    };
    painter.toPixels = painter.worldToPixels;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (!points_[i].joinsPrevious) continue;
        painter.DrawQuad(sprite, {corner(i - 1, 0), corner(i, 0), corner(i, 1), corner(i - 1, 1)},
                         additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace kolbrix
