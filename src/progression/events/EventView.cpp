/*
 * Holds what the event views share: claiming a won step, choosing between the play and claim
 * buttons, and handing a match over to GameDirector and the menu. A derived view supplies HasData,
 * PrepareStep and ShowWorkingPage, and may react in OnStepClaimed. PrepareStep must have set both
 * sides before StartMatch reads them.
 */
#include "progression/events/EventView.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/avatar/PlayerRender.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "match/GameDirector.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelEvents.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void EventView::OnEnable() {
    claiming_ = GameManager::instance->StartRoutine(WaitForClaimReward());
}

// Waiting for the end of the frame lets a Setup that has just activated the view finish before a
// claim changes the step. A view activated without data claims nothing.
Routine EventView::WaitForClaimReward() {
    co_await EndOfFrame();
    if (HasData()) OnClaimReward();
}

void EventView::SetAvatarsActive(bool active) {
    local.player->SetActive(active);
    away.player->SetActive(active);
}

void EventView::ShowActionButton() const {
    const bool isWon = Profile().eventManager->canClaimEventReward;
    playButton->SetActive(!isWon);
    claimButton->SetActive(isWon);
}

// Keeps a pointer to `player`, which must therefore outlive its use here.
void EventView::SetRival(const PlayerInfo& player, int level, const EventData::Challenge& challenge) {
    awayPlayer = &player;
    awayTeam = player.TeamId;
    awayLevel = level;
    awayDifficulty = challenge.difficultyRival;
    awayPowerUps = challenge.powerUpsRival;
}

bool EventView::CheckStepsLeft() {
    const bool anyLeft = Profile().eventManager->HasStepsLeft();
    if (!anyLeft) ShowToast("Event_Finished");
    return anyLeft;
}

// Reads localPlayer and awayPlayer without a check, and passes the raw eventProgress, so callers
// go through CheckStepsLeft first.
void EventView::StartMatch(int eventRival) const {
    GameDirector& director = *GameDirector::instance;
    director.isEventMatch = true;
    director.idPlayerEvent = localPlayer->ID;
    director.idRivalEvent = awayPlayer->ID;
    director.levelPlayerEvent = localLevel;
    director.levelRivalEvent = awayLevel;
    director.powerUpsRival = awayPowerUps;
    Profile().SetDifficultyIA(awayDifficulty);
    MenuDirector::instance->StartMatch(0, /*isEvent=*/true, Profile().eventManager->eventProgress, eventRival);
}

// Does nothing unless a win is waiting, and clears that flag, so a second call cannot pay the same
// step again.
void EventView::OnClaimReward() {
    EventManager& run = *Profile().eventManager;
    if (!run.canClaimEventReward || !run.HasStepsLeft()) return;
    // Fetched before the progress moves on, as PrepareStep works on the present step; the reward
    // below is still that of the step just won.
    const EventData::Challenge& step = PrepareStep();
    run.canClaimEventReward = false;
    ++run.eventProgress;
    OnStepClaimed();

    // An accessory is the career's to give. Like a stadium or a slot it pays nothing here, but the step is over.
    if (step.rewardType != Structs::RewardType::Accesory) {
        GrantReward({step.rewardType, step.rewardAmount, step.rewardId}, reward.rewardIcon->GetNode().WorldPosition());
    }
    Profile().Save();
    ReportReward(NameOf(step.rewardType), step.rewardAmount,
                 fmt::format("EVENTS_CHAINCHALLENGE_{}_{}", localTeam, awayTeam));
    claimVFX->Play();

    // Tests the new progress: claiming the fifth of 5 steps raises it from 4 to 5, and the view
    // closes.
    if (run.HasStepsLeft()) {
        ShowWorkingPage();
    } else {
        OnCloseEvent();
    }
}

void EventView::OnCloseEvent() {
    PanelEvents::instance->Hide();
}

}  // namespace kolbrix
