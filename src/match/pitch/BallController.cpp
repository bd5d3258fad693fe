/*
 * Runs the ball through a match: its flight, its looks, its limits and its touches. DoFixedUpdate
 * bends shots and frees a trapped ball, KeepInPlay corrects speed and position after the physics
 * step, OnCollision ends a shot on contact, and DoUpdate only draws. They share the shot state
 * that BeginShot and EndShot set, namely the gravity ramp, the step counter and the shooter's
 * side. Code that moves the ball or hides it also refreshes both footballers' reach, so that
 * canReachBall does not go stale.
 */
#include "match/pitch/BallController.h"

#include <glm/common.hpp>

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"
#include "match/Match.h"
#include "match/effects/VFXManager.h"
#include "match/footballers/PlayerBall.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/Goal.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Resizer.h"

namespace kolbrix {
namespace {

using match::Director;
using match::Tuning;

constexpr float kDegreesPerMetre = 100;
constexpr float kTopSpeed = 18;
constexpr float kCrossbarImpulse = 1;
constexpr float kGrassHeight = 0.5F;
constexpr Vec2 kSmallestShadow{0.5F, 0.2F};
constexpr Vec2 kShadowPerMetre{0.2F, 0.08F};
constexpr float kGlowFadesPerSecond = 6;
/// How near the rival's scripted shot comes to the user's goal before the tutorial steps in.
constexpr float kLessonThreatDistance = 2;

/// -1, 1, or 0 for next to nothing.
float SignOf(float x) {
    return Normalized({x, 0}).x;
}

}  // namespace

// The shadow leaves the ball's node for its parent, so it neither turns nor grows with the ball
// and can stay at ground height. It follows only because DoUpdate and PlaceAt move it, and
// EnableBall has to switch it separately.
void BallController::Awake() {
    shadow->GetNode().SetParent(*GetNode().Parent());
}

void BallController::OnEnable() {
    Listen(EventsManager::OnUpdate, &BallController::DoUpdate);
    Listen(EventsManager::OnFixedUpdate, &BallController::DoFixedUpdate);
    Listen(EventsManager::OnGoal, &BallController::ExplodeBall);
    Listen(EventsManager::OnEndGame, &BallController::FinishBall);
    Listen(Service<Physics>().stepped, &BallController::KeepInPlay);
    Listen(body->collisionEnter, &BallController::OnCollision);
}

void BallController::PlaceAt(Vec2 position) {
    body->SetPosition(position);
    shadow->GetNode().position = {position.x, 0};
    trail->Clear();
    RefreshReach();
}

void BallController::ResetBall() {
    // The ramp goes first, or its next step would overwrite the gravity set below.
    FinishGravity();
    body->gravityScale = 1;
    body->velocity = {0, 0};
}

void BallController::AddForce(Vec2 force, ForceMode mode) {
    body->AddForce(force, mode);
}

void BallController::EnableBall(bool enable) {
    shadow->SetActive(enable);
    renderer->SetActive(enable);
    SetActive(enable);
    // Reach is worked out again after the ball has been switched, so the footballers see its new
    // state.
    RefreshReach();
}

void BallController::RefreshReach() const {
    for (const auto& player : {Director().player1, Director().player2}) {
        if (player) player->playerBallShots->Refresh();
    }
}

void BallController::BeginShot(bool byP1) {
    FinishGravity();
    body->velocity = {0, 0};
    // KeepInPlay raises this to 1 after the next physics step and to 2 after the one following.
    // WasJustShotBy holds only at 1.
    stepsSinceShot_ = 0;
    shotByP1_ = byP1;
}

void BallController::EndShot() {
    FinishGravity();
    body->gravityScale = 1;
    isHighShot = false;
    superShotVFX->Stop();
}

void BallController::RecoverGravity(int highShot) {
    const auto& tuning = Tuning();
    const float target = Lerp(tuning.maxBallGravityHighShot, tuning.minBallGravityHighShot, StatShare(highShot));
    // Starting the ramp makes the ball weightless at once. InExpo gives back very little at first:
    // about 3 percent of the target at half time, and most of it near the end.
    gravityTweener.Start(*body, target, tuning.ballTimeGravityHighShot, Ease::InExpo);
}

void BallController::ExplodeBall(bool /*isP1*/) {
    FinishBall();
}

void BallController::FinishBall() {
    ResetBall();
    trail->emitting = false;
}

void BallController::DoUpdate() {
    // The ball turns 100 degrees for each metre travelled: at 6 m/s a frame of 1/60 s covers 0.1 m
    // and turns it 10 degrees. Moving right lowers the rotation, and fmod keeps the angle within
    // one turn.
    const float degrees = glm::length(Velocity()) * kDegreesPerMetre * Time::Delta();
    float& rotation = renderer->GetNode().rotation;
    rotation = std::fmod(rotation - SignOf(Velocity().x) * degrees, 360.0F);

    const Vec2 seen = body->DrawnPosition();
    const Vec2 spread = kShadowPerMetre * (seen.y + 1);
    shadow->GetNode().position = {seen.x, 0};
    // The larger value wins on each axis, so the shadow keeps its smallest size up to a height of
    // 1.5 and then widens. At a height of 4 it is 1 by 0.4.
    shadow->GetNode().scale = glm::max(spread, kSmallestShadow);

    glow_->color.a = MoveTowards(glow_->color.a, trail->emitting ? 1 : 0, kGlowFadesPerSecond * Time::Delta());
}

void BallController::DoFixedUpdate() {
    gravityTweener.Step();
    RescueIfTrapped();
    // Over ticksShot steps this takes away twice the upward extra of the launch, so the extra runs
    // from +h through zero at half way to -h. The rise and the fall then nearly cancel out. With
    // 20 steps, each one takes h / 10.
    if (isHighShot) body->velocity.y -= 2 * Tuning().highShotYForce / static_cast<float>(ticksShot);
    // The squared speed is compared, so minSpeedTrail is in squared units: a value of 25 means 5
    // m/s. While the game is not running the flag is left alone, and FinishBall's choice stands.
    if (Director().IsGameRunning()) trail->emitting = glm::dot(Velocity(), Velocity()) >= Tuning().minSpeedTrail;

    const Vec2 usersGoal = match::Scene().goalP1->GetNode().position;
    if (glm::distance(Position(), usersGoal) < kLessonThreatDistance) match::CompletePhase({match::Phase::IAHighShot});
}

void BallController::RescueIfTrapped() {
    const auto& tuning = Tuning();
    const Vec2 position = Position();
    const auto isClose = [&](const Handle<PlayerController>& player) {
        return player && std::abs(player->Position().x - position.x) < tuning.maxDistanceDropBallPlayers;
    };
    // Only sideways distance counts, and a missing footballer is never close, so past this line
    // both handles are set.
    if (position.y > tuning.maxHeightDropBall || !isClose(Director().player1) || !isClose(Director().player2)) return;

    ResetBall();
    PlaceAt({position.x, tuning.startHeighDropBall});
    body->AddImpulse({0, tuning.forceDropBall});
    // PlaceAt has just refreshed the reach, so it is switched off after that call; earlier, the
    // refresh could switch it on again.
    Director().player1->playerBallShots->canReachBall = false;
    Director().player2->playerBallShots->canReachBall = false;
}

// A footballer weighs over a hundred balls, and left to the solver could squeeze this one through a wall.
void BallController::KeepInPlay() {
    // Stopping at 2 is enough to tell the first step after a shot from later ones, and keeps the
    // counter from growing without end.
    stepsSinceShot_ = std::min(stepsSinceShot_ + 1, 2);
    const float speed = glm::length(Velocity());
    if (speed > kTopSpeed) body->velocity *= kTopSpeed / speed;

    const Vec2 position = Position();
    const bool shielded = position.y < pitch::kCrossbarHeight && match::Scene().GoalOf(position.x < 0)->IsWalled();
    // Half a radius of sinking is left to the solver before the ball is put back. At normal size
    // the margin is 0.085, so the centre may reach 5.245 sideways, or 4.415 in front of a raised
    // shield.
    const float margin = pitch::kBallRadius * resizer->Factor() / 2;
    const float side = (shielded ? pitch::kShieldLine : pitch::kHalfWidth) - margin;
    const Vec2 inside = glm::clamp(position, Vec2(-side, margin), Vec2(side, pitch::kCeiling - margin));
    if (inside != position) body->SetPosition(inside);
}

void BallController::OnCollision(const Contact& contact) {
    // Passing the shooter's own side makes this a test of the step count alone. Contacts from the
    // first step are ignored, except with the goal frame, which ends the shot even then.
    if (!WasJustShotBy(shotByP1_) || contact.tag == Structs::TagStick) EndShot();

    const Vec2 position = Position();
    if (contact.tag == Structs::TagStick) {
        PlaySfx(&SoundBank::ballStick);
        // A ball that meets the frame at or above crossbar height is pushed back towards the
        // centre. With a mass of 0.5, an impulse of 1 changes its speed by 2 m/s.
        if (position.y >= pitch::kCrossbarHeight) body->AddImpulse({-SignOf(position.x) * kCrossbarImpulse, 0});
    } else {
        PlaySfx(SoundBank::instance->GetBallBound());
    }
    if (renderer->IsActive() && position.y < kGrassHeight) VFXManager::instance->PlayVFX(FX_TYPE::FX_GRASS, position);
}

}  // namespace kolbrix
