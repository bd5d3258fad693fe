#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace kolbrix {

/// A number drawn anew for each particle: `{1, 3}`, or just `2`.
struct FloatRange {
    constexpr FloatRange(float only) : min(only), max(only) {}
    constexpr FloatRange(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

/// One kind of particle and how it is emitted. Lengths are in the node's own units (metres on the pitch, canvas units
/// in the interface), angles in degrees and times in seconds.
struct ParticleSettings {
    std::string sprite = "FxDot";
    bool additive = false;

    // When.
    /// So many at once at the start, and at each repeat.
    int burst = 0;
    /// So many a second throughout `duration`.
    float rate = 0;
    float duration = 1;
    /// Repeats every `duration` until stopped.
    bool loop = false;
    float delay = 0;
    FloatRange lifetime = 1;

    // Where.
    /// They start anywhere in a box of this size around the node...
    Vec2 area{0, 0};
    /// ...and this far out along their direction. With a negative speed they then close in on the node.
    FloatRange radius = 0;
    /// True leaves them behind when the node moves; false carries them along.
    bool worldSpace = false;

    // Motion.
    FloatRange speed = 0;
    float direction = 90;
    /// The whole width of the fan around `direction`.
    float spread = 360;
    /// Downwards; negative makes them rise.
    float gravity = 0;
    /// Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    FloatRange rotation = 0;
    FloatRange spin = 0;
    /// Adds the heading to the rotation, so that the sprite's right side leads.
    bool faceMotion = false;
    /// Degrees a second of tumbling edge over edge, as paper does.
    FloatRange tumble = 0;

    // Look.
    /// The width of the sprite's box at birth.
    FloatRange size = 1;
    /// The size at death, as a multiple of that. Most of the change comes early.
    float endScale = 1;
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors{};
    /// Multiplied in more and more over its life.
    Color endTint = kWhite;
    /// The shares of its life spent appearing and vanishing.
    float fadeIn = 0;
    float fadeOut = 0.4F;
};

}  // namespace kolbrix
