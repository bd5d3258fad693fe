#include "match/footballers/PlayerBall.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Resizer.h"
#include "platform/Platform.h"

namespace kolbrix {
namespace {

using match::Ball;

/// Flattens the bounce, so that the ball goes forwards more than up.
constexpr float kBounceLift = 0.5F;

// These grow with the footballer...
constexpr float kShotPoint = 0.55F;
constexpr float kReachBehind = 0.15F;
constexpr float kReachUp = 1.55F;
/// ...but only a power-up lengthens this, or the smallest footballers would hardly ever get a shot away.
constexpr float kReachAhead = 0.68F;

}  // namespace

void PlayerBallCollisions::OnEnable() {
    Listen(player->body->collisionEnter, &PlayerBallCollisions::OnCollision);
}

void PlayerBallCollisions::OnCollision(const Contact& contact) {
    if (contact.tag != Structs::TagBall) return;
    // A ball struck just as it arrives has been met by the shot, not by the body.
    const bool struckAway = Ball().WasJustShotBy(player->isP1) && Ball().Velocity().x * pitch::Side(player->isP1) < 0;
    if (!struckAway) ExpelBall();
}

void PlayerBallCollisions::ExpelBall() const {
    const auto& tuning = match::Tuning();
    const Vec2 away = (Ball().Position() - player->Position()) * tuning.expelBallFactor * Vec2(1, kBounceLift);
    const float strength = std::clamp(glm::length(player->body->velocity), tuning.minExpelSpeed, tuning.maxExpelSpeed);
    Ball().EndShot();
    Ball().body->velocity = {0, 0};
    Ball().AddForce(Normalized(away) * strength, ForceMode::Impulse);
    if (player->isP1) HapticPulse(HapticTypes::LightImpact);
}

void PlayerBallShots::Build(PlayerController& footballer) {
    player_ = footballer;
    GetNode().position = {kShotPoint, 0};
}

void PlayerBallShots::OnEnable() {
    Listen(Service<Physics>().stepped, &PlayerBallShots::Refresh);
}

void PlayerBallShots::Refresh() {
    const float scale = player_->GetNode().scale.y;
    const float ahead = kReachAhead * std::max(1.0F, player_->resizer->Factor());
    const Shape reach = Shape::Box({{-kReachBehind * scale, 0}, {ahead, kReachUp * scale}});
    const Affine facing = Affine::From(player_->Position(), 0, {-pitch::Side(player_->isP1), 1});
    canReachBall = Ball().IsActive() && reach.Transformed(facing).Overlaps(Ball().surface->WorldShape());
}

}  // namespace kolbrix
