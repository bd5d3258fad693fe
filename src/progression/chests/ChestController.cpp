/*
 * Runs the chest on the stage as a small state machine. Calls to `DoNext` take it from waiting
 * through closed to open, and after that throw out one card per call. Cards are announced to
 * `PanelOpenChest::ShowCard` when the lid or punch animation completes, not at the call, so the
 * panel must hold back further taps until then.
 */
#include "progression/chests/ChestController.h"

#include "core/GameManager.h"
#include "core/audio/Sound.h"
#include "engine/render/ParticleEffect.h"
#include "match/tutorial/TutorialManager.h"
#include "platform/Haptics.h"
#include "platform/Platform.h"
#include "progression/chests/PanelOpenChest.h"

namespace kolbrix {
namespace {

constexpr float kTravelSeconds = 1;
constexpr float kLidHeight = 20;
constexpr float kLidSpin = -200;
constexpr float kPunchScale = 1.1F;
constexpr float kPunchSeconds = 0.15F;
constexpr float kRecoverSeconds = 0.1F;
constexpr float kRattlePause = 1.2F;
constexpr float kRattleStep = 0.07F;

}  // namespace

void ChestController::DoNext() {
    switch (phase) {
        case ChestPhase::Wait: DropIn(); break;
        case ChestPhase::IdleClose: Open(); break;
        case ChestPhase::IdleOpen: Punch(); break;
        case ChestPhase::Out: break;
    }
    Platform::Get().haptics.Pulse(HapticTypes::MediumImpact);
}

void ChestController::DropIn() {
    // Set before the drop has ended, so the next `DoNext` can open the chest while it is still
    // falling.
    phase = ChestPhase::IdleClose;
    rattle_ = GameManager::instance->StartRoutine(Rattle());
    drop_ = tween::MoveWorldY(*this, kRestHeight, kTravelSeconds).SetEase(Ease::OutBack).OnComplete(this, [] {
        if (TutorialManager::CurrentPhase() != Structs::TutorialPhases::WaitShowChest) return;
        TutorialManager::instance->CompletePhase();
    });
}

// Something inside wants out.
Routine ChestController::Rattle() {
    static constexpr float kTilts[] = {4, -4, 3, -2, 0};
    while (true) {
        // The pause outlasts the one-second drop, so the first rattle comes after landing. With
        // five tilts of 0.07 seconds a round takes 1.55 seconds.
        co_await Seconds(kRattlePause);
        for (const float tilt : kTilts) co_await tween::Rotate(model, tilt, kRattleStep).Finished();
    }
}

void ChestController::Open() {
    phase = ChestPhase::IdleOpen;
    rattle_.Stop();
    // Stopping the routine may leave a tilt half done; the tween is removed and the chest set
    // upright before the punch.
    tween::KillAllOf(*model);
    model->rotation = 0;
    tween::PunchScale(model, 0.16F, 0.6F, 6);
    light->SetActive(true);
    if (!vfxOpen->IsPlaying()) vfxOpen->Play();
    if (!vfxIdle->IsPlaying()) vfxIdle->Play();
    PlaySfx(&SoundBank::openChest);
    tween::Rotate(top, kLidSpin, kTravelSeconds).SetEase(Ease::InSine);
    tween::MoveWorldY(top, kLidHeight, kTravelSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        BringCardOut();
        vfxIdle->Stop();
    });
}

void ChestController::Punch() {
    PlaySfx(&SoundBank::bringCardFromChest);
    tween::Scale(*this, kPunchScale, kPunchSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        tween::Scale(*this, 1, kRecoverSeconds).SetEase(Ease::InOutSine);
        BringCardOut();
    });
}

void ChestController::BringCardOut() const {
    vfxCard->Play();
    PanelOpenChest::instance->ShowCard();
}

void ChestController::DoOut() {
    // The drop moves the same node and would pull against the flight out.
    drop_.Kill();
    rattle_.Stop();
    light->SetActive(false);
    tween::MoveWorld(*this, PanelOpenChest::instance->geoChest->WorldPosition(), kTravelSeconds).SetEase(Ease::InBack);
}

void ChestController::DoGoOut() {
    // From here `DoNext` gives a haptic pulse and nothing else.
    phase = ChestPhase::Out;
    DoOut();
}

}  // namespace kolbrix
