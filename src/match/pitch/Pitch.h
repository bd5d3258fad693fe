// The pitch's measures, in metres from the centre spot. The stadium and goal pictures are drawn to them.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace kolbrix::pitch {

inline constexpr float kHalfWidth = 5.33F;
inline constexpr float kCeiling = 5;
inline constexpr float kGoalLine = 4.55F;
inline constexpr float kCrossbarHeight = 2.2F;
inline constexpr float kBallRadius = 0.17F;
/// Where a goal's shield stops the ball.
inline constexpr float kShieldLine = 4.5F;
inline constexpr Vec2 kViewCentre{0, 1.8F};

/// The sign of x in a side's own half.
constexpr float Side(bool isP1) {
    return isP1 ? -1 : 1;
}

/// Collider categories. Scenery keeps the engine's default.
inline constexpr std::uint16_t kBallCategory = 2;
inline constexpr std::uint16_t kFootballerCategory = 4;

/// Sorting orders, back to front.
enum Depth {
    kStadiumDepth = -40,
    kGoalBackDepth = -30,
    kShadowDepth = -20,
    kFootballerDepth = 0,
    kBallDepth = 10,
    kGoalFrontDepth = 20,
    kEffectDepth = 30
};

}  // namespace kolbrix::pitch
