/*
 * Does the vector, colour, rectangle and transform work that is too long for the header. Input
 * with no proper result gets a plain answer, such as a zero vector, an empty rectangle or nullopt.
 */
#include "engine/base/Math.h"

#include <charconv>

#include <glm/common.hpp>

namespace kolbrix {

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target once within a step: from 0 to 1 by 0.4 goes 0.4, 0.8, 1.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 0.00001F;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0, 0);
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With eight digits alpha is the lowest byte: "#FF000080" splits into FF0000 and 128/255.
    return hasAlpha ? Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255) : Hex(value);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // The outer max keeps the size from going negative: spans 0 to 2 and 5 to 6 give 5 to 5.
    return {low, glm::max(low, glm::min(max, other.max))};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = rect.Size() * 0.5F;
    // Absolute values add up the furthest reach of any corner without transforming all four.
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Also refuses subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace kolbrix
