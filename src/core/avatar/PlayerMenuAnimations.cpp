/*
 * Adds up frame time and, whenever sleepAnimTime has passed, asks the animators for a random idle,
 * then withdraws the request a second later.
 */
#include "core/avatar/PlayerMenuAnimations.h"

#include "core/EventsManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace kolbrix {
namespace {

constexpr std::string_view kIdleParameter = "AnimMenuType";
constexpr int kNoIdle = -1;
constexpr int kIdleCount = 5;
constexpr float kIdleRequestSeconds = 1;

}  // namespace

void PlayerMenuAnimations::OnEnable() {
    Listen(EventsManager::OnUpdate, &PlayerMenuAnimations::DoUpdate);
}

void PlayerMenuAnimations::DoUpdate() {
    currentTime += Time::Delta();
    if (currentTime < sleepAnimTime) return;
    // Starting again from zero drops the overshoot: at 6.02 seconds against a limit of 6, the
    // extra 0.02 is not carried over.
    currentTime = 0;
    DoMenuAnimation();
}

void PlayerMenuAnimations::DoMenuAnimation() {
    SetInteger(kIdleParameter, Random::Cosmetic().Range(0, kIdleCount));
    Invoke(kIdleRequestSeconds, [this] { ResetAnimMenu(); });
}

void PlayerMenuAnimations::ResetAnimMenu() {
    SetInteger(kIdleParameter, kNoIdle);
}

void PlayerMenuAnimations::Run() {
    CancelInvokes();
    Play("PlayerRun");
}

void PlayerMenuAnimations::FinishRun() {
    Play("Playerstandar_Idle");
}

}  // namespace kolbrix
