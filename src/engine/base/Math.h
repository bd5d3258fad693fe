// Plane geometry and colours. Everywhere in the engine y points up and angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace kolbrix {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// To the nearest whole number, halves to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float MoveTowards(float from, float to, float maxStep);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);

/// Straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.max.x > min.x && o.min.x < max.x && o.max.y > min.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D transform given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    /// None while a scale is zero.
    std::optional<Affine> Inverse() const;
};

}  // namespace kolbrix
