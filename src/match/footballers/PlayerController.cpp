// A footballer's set-up, running and jumping. The shots are in PlayerControllerShots.cpp.
#include "match/footballers/PlayerController.h"

#include "core/EventsManager.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "match/Match.h"
#include "match/effects/VFXManager.h"
#include "match/footballers/PlayerAnimationController.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Resizer.h"
#include "match/powerups/PlayerPowerUps.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

using match::Director;
using match::InLessons;
using match::InPhase;
using match::Phase;
using match::Tuning;

// A stat on the scale of 0 to 100, not a speed: `StatShare` makes it 0.05, so a lesson's jump lies
// just above `minJump`.
constexpr int kLessonJump = 5;
// The two movement lessons end this near to the rival, and to a point back in the user's half.
constexpr float kLessonRivalDistance = 2.3F;
constexpr Vec2 kLessonHome{-2.5F, 0};
constexpr float kLessonHomeDistance = 1.75F;

constexpr float kShadowSpread = 0.6F;
constexpr float kShadowDepth = 0.2F;
constexpr float kDustSpeed = 1;
/// Rising slower than this is only the solver settling.
constexpr float kTakeOffSpeed = 0.1F;

// Throws for an unknown card, so callers can use the reference without a test.
const PlayerInfo& Footballer(int idCard) {
    const PlayerInfo* footballer = GameInfo().kolbrixData->GetPlayer(idCard);
    if (!footballer) throw std::out_of_range("no footballer has the card " + std::to_string(idCard));
    return *footballer;
}

}  // namespace

void PlayerController::Awake() {
    // As a sibling, the shadow no longer inherits the footballer's position and scale, and can
    // stay on the ground during a jump. The footballer's node must already have a parent.
    shadow->GetNode().SetParent(*GetNode().Parent());
    freeze->SetActive(false);
}

void PlayerController::OnEnable() {
    Listen(EventsManager::OnUpdate, &PlayerController::UpdateShadow);
    Listen(EventsManager::OnFixedUpdate, &PlayerController::DoFixedUpdate);
    Listen(EventsManager::OnMoveLeft, &PlayerController::MoveLeft);
    Listen(EventsManager::OnMoveRight, &PlayerController::MoveRight);
    Listen(EventsManager::OnLowShot, &PlayerController::ShootLow);
    Listen(EventsManager::OnHighShot, &PlayerController::ShootHigh);
    Listen(EventsManager::OnJump, &PlayerController::Jump);
    Listen(body->collisionEnter, &PlayerController::OnCollisionEnter);
    Listen(body->collisionExit, &PlayerController::OnCollisionExit);
    // The counts follow enter and exit events, so they start from nothing whenever the listeners
    // are connected.
    playerContacts_ = groundContacts_ = 0;
}

void PlayerController::OnDestroy() {
    // The shadow is no longer a child, so it would outlive the footballer. The handle may already
    // be empty if the shadow's node went first.
    if (shadow) shadow->DestroyNode();
}

void PlayerController::Setup() {
    const CardPlayerStats stats = isP1 ? DressAsUser() : DressAsRival();
    speed = stats.speed;
    jump = stats.jump;
    highShot = stats.highShot;
    lowShot = stats.lowShot;
    size = stats.size;
    // Reads the fields filled in above, so it has to come after them.
    CalculateStats();
    playerPowerUps->Setup(isP1);
}

CardPlayerStats PlayerController::DressAsUser() {
    const GameDirector& director = Director();
    const PlayerManager& profile = Profile();
    const PlayerInfo& footballer =
        Footballer(director.isEventMatch ? director.idPlayerEvent : profile.selectedPlayer());
    const bool isCustom = footballer.ID == kCustomPlayerId;
    // Other footballers pass 0 for both, so the indices move up by one to keep item 0 distinct
    // from that.
    playerAspect->Setup(footballer, isCustom ? profile.glassesIndex + 1 : 0, isCustom ? profile.hatIndex + 1 : 0);

    const CardPlayer* card = profile.cardsManager->GetPlayerCard(footballer.ID);
    // A footballer without a card counts as level 1.
    const int cardLevel = card ? card->level : 1;
    SetAnalytics(STRING_PARAMS::player_id, footballer.TeamId + "_" + footballer.Name);
    SetAnalytics(INT_PARAMS::card_level, cardLevel);
    return footballer.GetCardStats(director.isEventMatch ? director.levelPlayerEvent : cardLevel);
}

CardPlayerStats PlayerController::DressAsRival() {
    const GameDirector& director = Director();
    const PlayerInfo& footballer = Footballer(director.isEventMatch ? director.idRivalEvent : Profile().currentRival);
    playerAspect->Setup(footballer, 0, 0);
    return footballer.GetCardStats(director.isEventMatch ? director.levelRivalEvent : Profile().currentRivalLevel);
}

// Derives the working values from the stats, so call it again after changing one. A stat of 50
// lands halfway between the minimum and the maximum. In the lessons the card's own jump is
// overwritten.
void PlayerController::CalculateStats() {
    const auto& tuning = Tuning();
    if (InLessons()) jump = kLessonJump;
    currentSpeed = Lerp(tuning.minSpeed, tuning.maxSpeed, StatShare(speed));
    currentJump = Lerp(tuning.minJump, tuning.maxJump, StatShare(jump));
    const float scale = Lerp(tuning.minSize, tuning.maxSize, StatShare(size));
    // The negative width mirrors the rival, who faces the other way.
    resizer->SetNormalScale({isP1 ? scale : -scale, scale});
}

void PlayerController::ResetPlayer() {
    // Clears the vertical speed too, which `Steer` leaves alone.
    body->velocity = newVelocity = {0, 0};
    movingLeft = movingRight = false;
    // The swing that would have ended it is cut short here.
    EndShooting();
    animationController->UpdateSpeed(0);
    animationController->Wait();
}

void PlayerController::PlaceAt(Vec2 position) {
    body->SetPosition(position);
    // Brings the shadow along at once instead of at the next update.
    UpdateShadow();
}

// Each event sets both directions, so the latest one decides and they are never held together. In
// the lessons, left also works while right is being taught, but not the other way round.
void PlayerController::MoveLeft(bool ofP1, bool press) {
    if (ofP1 != isP1) return;
    if (!InLessons() || InPhase({Phase::ShowMovementRight, Phase::ShowMovementLeft})) Steer(press, false);
}

void PlayerController::MoveRight(bool ofP1, bool press) {
    if (ofP1 != isP1) return;
    if (!InLessons() || InPhase({Phase::ShowMovementRight})) Steer(false, press);
}

// Pressing only records the direction, and `Run` applies it at the next physics step. Letting go
// stops the footballer here and keeps the vertical speed, so a jump carries on.
void PlayerController::Steer(bool left, bool right) {
    movingLeft = left;
    movingRight = right;
    if (left || right) return;
    body->velocity.x = 0;
    newVelocity = body->velocity;
    animationController->UpdateSpeed(0);
}

void PlayerController::Jump(bool ofP1) {
    if (!Director().IsGameRunning() || ofP1 != isP1 || !isGrounded) return;
    if (isP1 && InPhase({Phase::IAHighShot, Phase::ShowLowShot})) return;
    // Cleared at once, so that a second press in the air does nothing until `LandIfDown` sets it
    // again.
    isGrounded = false;
    body->AddImpulse({0, currentJump});
    gravityTween.Start(*body, Tuning().maxGravityJump, Tuning().recoverGravityTime, Ease::OutQuad);
    animationController->DoJump();
    VFXManager::instance->PlayVFX(FX_TYPE::FX_JUMP, Position());
}

void PlayerController::DoFixedUpdate() {
    gravityTween.Step();
    LandIfDown();
    if (Director().IsGameRunning()) {
        Run();
        // Tried on every step of the swing, since the ball may come within reach after it began.
        if (isShooting && !InLessons()) DoHitBall();
    }
    // Outside the test above, so that looping dust can still be stopped once the game is no longer
    // running.
    KickUpDust();
    if (isP1 && InLessons()) FollowMovementLessons();
}

void PlayerController::Run() {
    if (movingLeft || movingRight) body->velocity.x = movingLeft ? -currentSpeed : currentSpeed;
    // Taken before the push below, so the animation shows the running speed and not the shove.
    newVelocity = body->velocity;
    if (collidingPlayer()) {
        const float away = otherPlayer->Position().x >= Position().x ? -1 : 1;
        body->AddImpulse({away * Tuning().expelPlayerFactor, 0});
    }
    // Turns a speed along the pitch into one along the footballer's facing: a rival running left
    // at -3 gets 3, which is forwards.
    animationController->UpdateSpeed(-pitch::Side(isP1) * newVelocity.x);
}

void PlayerController::FollowMovementLessons() {
    const auto isNear = [this](Vec2 point, float distance) { return glm::distance(Position(), point) <= distance; };
    const bool metRival = InPhase({Phase::ShowMovementRight}) && isNear(otherPlayer->Position(), kLessonRivalDistance);
    const bool cameBack = InPhase({Phase::ShowMovementLeft}) && isNear(kLessonHome, kLessonHomeDistance);
    if (!metRival && !cameBack) return;
    // Lets go of the button on the user's behalf. Once the phase changes, `MoveRight` ignores even
    // the release, and the footballer would run on.
    Steer(false, false);
    match::CompletePhase({Phase::ShowMovementRight, Phase::ShowMovementLeft});
}

void PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.tag == Structs::TagPlayer) ++playerContacts_;
    if (contact.tag == Structs::TagGround) ++groundContacts_;
    // Tests for a landing straight away, without waiting for the next fixed update.
    LandIfDown();
}

void PlayerController::OnCollisionExit(const Contact& contact) {
    if (contact.tag == Structs::TagPlayer) --playerContacts_;
    if (contact.tag == Structs::TagGround) --groundContacts_;
}

// Touching the ground is not enough: a jump at the very kick-off touches it on the way up, and would keep normal
// gravity all the way to the ceiling. Nor is a new touch needed: a jump that is blocked from above never lets go.
void PlayerController::LandIfDown() {
    if (isGrounded || groundContacts_ <= 0 || body->velocity.y > kTakeOffSpeed) return;
    isGrounded = true;
    // The ramp is ended before the scale is set, so that a later step of it cannot overwrite the
    // 1.
    RestoreGravity();
    body->gravityScale = 1;
}

void PlayerController::KickUpDust() {
    const bool running = isGrounded && std::abs(body->velocity.x) > kDustSpeed;
    // Acts only on a change, so the effect is not started again on every step.
    if (running == dustVFX_->IsPlaying()) return;
    if (running) {
        dustVFX_->Play();
    } else {
        dustVFX_->Stop();
    }
}

void PlayerController::UpdateShadow() {
    // The drawn position keeps the shadow level with the picture of the footballer between physics
    // steps.
    const Vec2 seen = body->DrawnPosition();
    const float width = GetNode().scale.x;
    // At a height of 1 the spread is 1.2 and the shadow's depth 0.24. Near the ground the spread
    // falls to 0.6, but the depth never goes below 0.2.
    const float spread = (seen.y + 1) * kShadowSpread;
    shadow->GetNode().position = {seen.x, 0};
    shadow->GetNode().scale = {std::max(width * spread, width), std::max(kShadowDepth * spread, kShadowDepth)};
}

}  // namespace kolbrix
