/*
 * Detects the ball crossing a goal's line and runs the shield's rise, warning and sinking. A
 * crossing plays its effects only during play but is still cast as a goal. The shield's colours
 * and heights are driven by tweens and one routine held in wallRoutine_, so each change of state
 * first stops what the previous one left running.
 */
#include "match/pitch/Goal.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "match/Match.h"
#include "match/pitch/PitchCamera.h"
#include "match/screens/PanelGame.h"
#include "progression/goals/GoalsChestButton.h"

namespace kolbrix {

void Goal::OnEnable() {
    DeactivateWall();
    DeactivateAlert();
    Listen(line_->triggerEnter, &Goal::OnLineCrossed);
}

void Goal::OnLineCrossed(const Contact& contact) {
    if (contact.tag != Structs::TagBall) return;
    if (match::Director().IsGameRunning()) {
        constexpr float kBulge = 0.12F;
        constexpr float kBulgeSeconds = 0.7F;
        // The net jumps to 1.12 times its width and springs back to 1.
        net_->scale.x = 1 + kBulge;
        tween::ScaleX(net_, 1, kBulgeSeconds).SetEase(Ease::OutElastic);
        goalVFX_->GetNode().SetWorldPosition(contact.other->GetNode().WorldPosition());
        goalVFX_->Play();
        match::Scene().gameCamera->Shake();
    }
    // isP1 is the side that owns this goal and so concedes, which means that a ball in the other
    // goal is the user's.
    if (!isP1) match::Director().panelGame->goalsChestButton->AddGoal();
    EventsManager::CastGoal(isP1);
}

void Goal::ActivateWall() {
    // It may have been cut short at any point of its last showing.
    DeactivateWall();
    wall->SetActive(true);
    // The layers' horizontal scales are 3 and 2, so both divisions give a full height of 1.
    tween::ScaleY(wallMain, wallMain->GetNode().scale.x / 3, 0.35F);
    tween::ScaleY(wallSmall, wallSmall->GetNode().scale.x / 2, 0.6F);
    wallRoutine_ = GameManager::instance->StartRoutine(SettleColours());
}

Routine Goal::SettleColours() {
    tween::Tint(*wallSmall, normalCol, 1);
    co_await Seconds(0.15F);
    tween::Tint(*wallMain, normalCol, 1);
}

void Goal::WillDeactivateWall() {
    // A SettleColours still waiting would otherwise tint the main layer back during the warning.
    wallRoutine_.Stop();
    wallRoutine_ = GameManager::instance->StartRoutine(WarnAndSink());
}

Routine Goal::WarnAndSink() {
    tween::Tint(*wallMain, shiningCol, 0.3F);
    co_await Seconds(0.2F);
    tween::Tint(*wallSmall, shiningCol, 0.3F);
    co_await Seconds(0.3F);
    wallVFX->Play();
    co_await Seconds(0.5F);
    // The sinking starts a second after the call and lasts up to 1.15 seconds more. The wall node
    // stays active throughout, so IsWalled holds until DeactivateWall.
    tween::ScaleY(wallMain, 0, 1.15F);
    tween::ScaleY(wallSmall, 0, 1);
    tween::Tint(*wallSmall, normalCol, 0.6F);
    tween::Tint(*wallMain, normalCol, 0.6F);
}

void Goal::DeactivateWall() {
    wall->SetActive(false);
    // The routine stops before the tweens are killed, so it cannot start new ones. Tints run on
    // the renderer and scaling on its node, so both are cleared before the values are reset.
    wallRoutine_.Stop();
    for (const auto& layer : {wallMain, wallSmall}) {
        tween::KillAllOf(*layer);
        tween::KillAllOf(layer->GetNode());
        layer->GetNode().scale.y = 0;
        layer->color = kWhite;
    }
}

}  // namespace kolbrix
