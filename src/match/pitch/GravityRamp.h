#pragma once

#include "engine/animation/Ease.h"
#include "engine/physics/Body.h"

namespace kolbrix {

/// Makes a body weightless and gives it its weight back little by little. Its owner advances it with each physics
/// step: as a tween it would follow the frames, and a jump's height would depend on the frame rate.
class GravityRamp {
public:
    void Start(Body& body, float gravityScale, float seconds, Ease ease);
    /// Leaves the gravity where it is.
    void Kill() { body_ = nullptr; }
    void Step();

private:
    Handle<Body> body_;
    float target_ = 1;
    float seconds_ = 0;
    float elapsed_ = 0;
    Ease ease_{};
};

}  // namespace kolbrix
