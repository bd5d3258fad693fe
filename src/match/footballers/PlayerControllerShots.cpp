/*
 * Turns a shoot command into a swing, and the swing into a kick if the ball is within reach.
 * ShootHigh and ShootLow turn away commands for the other side or at the wrong moment, Swing picks
 * the animation and sets isHighShot and isShooting, and DoHitBall uses those flags to choose
 * DoHighShot or DoLowShot. Both shots call BeginShot before they set the ball moving, because it
 * zeroes the velocity.
 */
#include "core/audio/Sound.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleEffect.h"
#include "match/Match.h"
#include "match/effects/VFXManager.h"
#include "match/footballers/PlayerAnimationController.h"
#include "match/footballers/PlayerBall.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Goal.h"
#include "platform/Platform.h"

namespace kolbrix {
namespace {

using match::Ball;
using match::Director;
using match::InLessons;
using match::Phase;
using match::Tuning;

// In the lessons every card shoots alike, so that the scripted shots always go in.
constexpr float kLessonHighShot = 1;
constexpr float kLessonLowShot = 0.15F;

/// The physics steps that it takes to cover a distance; never less than one.
int StepsToCover(float distance, float speed) {
    // Float error can push an exact result just over a whole number. With a step of 0.02 s, 3 m at
    // 10 m/s is 15 steps, but a quotient of 15.00001 would round up to 16 without this allowance.
    constexpr float kRounding = 1e-4F;
    if (speed <= 0) return 1;
    return std::max(1, static_cast<int>(std::ceil(distance / (speed * Time::kFixedStep) - kRounding)));
}

}  // namespace

void PlayerController::ShootHigh(bool ofP1) {
    if (!Director().IsGameRunning() || ofP1 != isP1) return;
    // In the lessons only the user is held to the phase here, so the rival's high shot gets
    // through. ShootLow holds both sides to its phase.
    if (isP1 && InLessons() && !match::InPhase({Phase::ShowHighShot})) return;
    Swing(/*high=*/true);
}

void PlayerController::ShootLow(bool ofP1) {
    if (!Director().IsGameRunning() || ofP1 != isP1) return;
    if (InLessons() && !match::InPhase({Phase::ShowLowShot})) return;
    match::CompletePhase({Phase::ShowLowShot});
    Swing(/*high=*/false);
}

void PlayerController::Swing(bool high) {
    // A footballer on the ground heads the ball only if it is both reachable and high enough; one
    // in the air heads it whatever its height.
    const bool atHeadHeight = playerBallShots->canReachBall && Ball().Position().y >= Tuning().heightHeadShot;
    if (isGrounded && !atHeadHeight) {
        animationController->DoFootShot();
        swooshVFX_->Play();
    } else {
        animationController->DoHeadShot();
    }
    isHighShot = high;
    isShooting = true;
    DoHitBall();
}

void PlayerController::DoHitBall() {
    // A swing that finds no ball in reach leaves isShooting set, so a later call can still land
    // it. Clearing the flag on contact lets one swing hit once at most.
    if (!Director().IsGameRunning() || !playerBallShots->canReachBall || !isShooting) return;
    isShooting = false;
    const Vec2 stickPos = match::Scene().GoalOf(!isP1)->stick->WorldPosition();
    if (isHighShot) {
        DoHighShot(stickPos);
    } else {
        DoLowShot(stickPos);
    }
    if (shotMultiplier > 1) {
        PlaySfx(&SoundBank::powerUpDoSuperShot);
        Ball().superShotVFX->Play();
    }
    PlaySfx(&SoundBank::shotBall);
    VFXManager::instance->PlayVFX(FX_TYPE::FX_HIT, Ball().Position());
    if (isP1) HapticPulse(HapticTypes::MediumImpact);
}

void PlayerController::DoHighShot(Vec2 stickPos) {
    const auto& tuning = Tuning();
    BallController& ball = Ball();
    const float share = InLessons() ? kLessonHighShot : StatShare(highShot);
    const Vec2 toStick = stickPos - ball.Position();
    const Vec2 launch = Normalized(toStick) * Lerp(tuning.minHighShot, tuning.maxHighShot, share) * shotMultiplier;

    ball.BeginShot(isP1);
    // The step count comes from the straight line at launch speed, without the upward extra added
    // below. BallController spreads its downward pull over this many steps.
    ball.ticksShot = StepsToCover(glm::length(toStick), glm::length(launch));
    ball.isHighShot = true;
    // It sets off above the straight line, and the ball's own pull brings it down onto the mark.
    ball.body->velocity = launch + Vec2(0, tuning.highShotYForce);
    // This must follow BeginShot, which would kill the ramp that starts here.
    ball.RecoverGravity(highShot);
}

void PlayerController::DoLowShot(Vec2 stickPos) {
    const auto& tuning = Tuning();
    BallController& ball = Ball();
    const float share = InLessons() ? kLessonLowShot : StatShare(lowShot);
    // Flattening the vector before normalising leaves just a sign: 1 towards a stick on the right,
    // -1 towards one on the left.
    const float direction = Normalized({stickPos.x - ball.Position().x, 0}).x;
    const float drive = direction * shotMultiplier * Lerp(tuning.minLowShot, tuning.maxLowShot, share);

    ball.BeginShot(isP1);
    // From the ground the drive is purely horizontal; in the air it also gets the vertical part
    // from the tuning.
    ball.AddForce({drive, isGrounded ? 0 : tuning.lowShotDirectionY}, ForceMode::Impulse);
}

}  // namespace kolbrix
