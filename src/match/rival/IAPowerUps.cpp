/*
 * Chooses the moment and the kind of power-up for the rival. Its own fixed-step listener advances
 * two timers and now and then tosses for whether it is willing at all. Separately, `IABehaviour`
 * calls `CheckPowerUps`, which passes through the mood, the delays and a random draw before trying
 * each kind against the state of play. A shot that really goes off is reported through `OnFired`,
 * which restarts the delays and closes the current check.
 */
#include "match/rival/IAPowerUps.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/powerups/PlayerPowerUps.h"
#include "match/rival/IABehaviour.h"

namespace kolbrix {

using match::Ball;
using match::Director;
using match::RivalTuning;
using Structs::PowerUpTypes;

void IAPowerUps::OnEnable() {
    Listen(EventsManager::OnFixedUpdate, &IAPowerUps::OnFixedUpdate);
}

void IAPowerUps::OnFixedUpdate() {
    // Before the tutorial is done neither timer moves and the mood stays as it was, so
    // `usePowerUps` keeps its initial false.
    if (!Profile().tutorialDone) return;
    timeBetweenPowerUps += Time::kFixedStep;
    timeCheckChangeStrategy += Time::kFixedStep;
    const float period = RivalTuning().changeStrategyPowerUpsDelay + changeStrategyVariationTime;
    if (timeCheckChangeStrategy >= period) CheckChangeStrategy();
}

void IAPowerUps::CheckChangeStrategy() {
    const float variation = RivalTuning().changeStrategyPowerUpsDelayVariation;
    changeStrategyVariationTime = Random::Game().Range(-variation, variation);
    timeCheckChangeStrategy = 0;
    usePowerUps = Random::Game().Range(0, 2) == 0;
}

void IAPowerUps::CheckPowerUps() {
    const auto& tuning = RivalTuning();
    // Cleared before the early returns, so the flag speaks only of the present check.
    otherPowerUpUsed = false;
    // Firing needs the same hand as shots and jumps, so a recent one holds it back.
    if (!usePowerUps || iABehaviour->currentTimeRight < tuning.humanDelayPowerUps) return;
    if (timeBetweenPowerUps < tuning.minDelayBetweenPowerUps) return;
    // Drawn anew on each call that gets this far, so even a small chance adds up quickly. Limits
    // of 0.01 and 0.05 give 0.03 at difficulty 0.5.
    if (Random::Game().Value() > Lerp(tuning.minProbPowerUp, tuning.maxProbPowerUp, iABehaviour->difficulty)) return;
    // The order is the priority: when several kinds suit the moment, the first that is ready goes
    // off and the rest are held back.
    CheckGiantBall();
    CheckGiantPlayer();
    CheckGoalWall();
    CheckSmallRival();
    CheckSuperShot();
}

void IAPowerUps::CheckGiantBall() const {
    if (IsWinningOrTie() && IsBallInOwnField()) UsePowerUp(PowerUpTypes::GiantBall);
}

void IAPowerUps::CheckGiantPlayer() const {
    // Wants the ball in the half that matters to the current strategy: its own when defending, the
    // user's when attacking.
    const bool inTheThickOfIt = IsBallInOwnField() ? IsDefending() : IsAttacking();
    if (IsCunning() && inTheThickOfIt && !HasBallBehind()) UsePowerUp(PowerUpTypes::GiantPlayer);
}

void IAPowerUps::CheckGoalWall() const {
    if (IsCunning() && HasBallBehind()) UsePowerUp(PowerUpTypes::GoalWall);
}

void IAPowerUps::CheckSmallRival() const {
    if (IsCunning() && IsBallComing()) UsePowerUp(PowerUpTypes::SmallRival);
}

void IAPowerUps::CheckSuperShot() const {
    if (IsCunning() && IsCatchingBall()) UsePowerUp(PowerUpTypes::SuperShot);
}

void IAPowerUps::UsePowerUp(PowerUpTypes type) const {
    // The flag isn't set here but in `OnFired`, so asking for a kind that can't be fired leaves
    // the later checks free to try theirs.
    if (!otherPowerUpUsed) Director().player2->playerPowerUps->UsePowerUp(type, /*isP1=*/false);
}

void IAPowerUps::OnFired() {
    timeBetweenPowerUps = 0;
    iABehaviour->currentTimeRight = 0;
    otherPowerUpUsed = true;
}

bool IAPowerUps::IsWinningOrTie() {
    return Director().score2() >= Director().score1();
}

bool IAPowerUps::IsBallInOwnField() {
    return Ball().Position().x > 0;
}

bool IAPowerUps::HasBallBehind() {
    return Ball().Position().x > Director().player2->Position().x;
}

bool IAPowerUps::IsBallComing() {
    return Ball().Velocity().x > 0;
}

bool IAPowerUps::IsBallNearShot() {
    return Director().player2->Position().x > Ball().Position().x;
}

bool IAPowerUps::IsCatchingBall() {
    // The ball is moving right while still left of the rival, so it is on its way to it.
    return IsBallComing() && IsBallNearShot();
}

bool IAPowerUps::IsBallHigh() {
    constexpr float kOverhead = 1.1F;
    return Ball().Position().y > kOverhead;
}

bool IAPowerUps::IsAttacking() const {
    return iABehaviour->iaState == Structs::IA_STATE::Attack;
}

bool IAPowerUps::IsDefending() const {
    return iABehaviour->iaState == Structs::IA_STATE::Defend;
}

bool IAPowerUps::IsCunning() const {
    return iABehaviour->difficulty > RivalTuning().easyIA;
}

}  // namespace kolbrix
