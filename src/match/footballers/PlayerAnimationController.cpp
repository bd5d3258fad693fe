/*
 * Starts the footballer's random celebrations and sulks, and reports the end of a swing. The
 * listener matches event names from the head's animator and calls the controller, which ends the
 * shot on `PlayerController`.
 */
#include "match/footballers/PlayerAnimationController.h"

#include "core/audio/Sound.h"
#include "engine/base/Random.h"
#include "match/footballers/PlayerController.h"

namespace kolbrix {
namespace {

constexpr int kCelebrations = 6;
constexpr int kSulks = 3;

// Numbers start at 1 and follow a stem that already ends in 0, as in "Playerstandar_win03". A
// count above 9 would need another stem.
std::string OneOf(const std::string& stem, int count) {
    return stem + std::to_string(Random::Cosmetic().Range(1, count + 1));
}

}  // namespace

void PlayerAnimationController::ScoreGoal() {
    Play(OneOf("Playerstandar_win0", kCelebrations));
}

void PlayerAnimationController::ReceiveGoal() {
    Play(OneOf("Playerstandar_loser0", kSulks));
}

void PlayerAnimationController::Win() {
    ScoreGoal();
    PlaySfx(&SoundBank::happy);
}

void PlayerAnimationController::Lose() {
    ReceiveGoal();
    PlaySfx(&SoundBank::angry);
}

void PlayerAnimationController::EndFootHitBall() const {
    playerController->EndShooting();
}

void PlayerAnimationController::EndHeadHitBall() const {
    playerController->EndShooting();
}

void PlayerAnimationListener::OnEnable() {
    Listen(playerAnimationController->animatorHead->onEvent, &PlayerAnimationListener::OnEvent);
}

// Events with other names are ignored.
void PlayerAnimationListener::OnEvent(std::string_view name) {
    if (name == "EndFootHitBall") EndFootHitBall();
    if (name == "EndHeadHitBall") EndHeadHitBall();
}

}  // namespace kolbrix
