/*
 * Start drops a body's gravity to zero, and each Step eases it towards the target until the time
 * is up, when it sets the exact target and lets go of the body.
 */
#include "match/pitch/GravityRamp.h"

#include "engine/base/Time.h"

namespace kolbrix {

void GravityRamp::Start(Body& body, float gravityScale, float seconds, Ease ease) {
    body.gravityScale = 0;
    body_ = body;
    target_ = gravityScale;
    seconds_ = seconds;
    elapsed_ = 0;
    ease_ = ease;
}

void GravityRamp::Step() {
    if (!body_) return;
    elapsed_ += Time::kFixedStep;
    const bool finished = elapsed_ >= seconds_;
    body_->gravityScale = finished ? target_ : target_ * Evaluate(ease_, elapsed_ / seconds_);
    if (finished) Kill();
}

}  // namespace kolbrix
