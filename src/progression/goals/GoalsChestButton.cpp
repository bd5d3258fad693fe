/*
 * Draws the goals chest from the state that the manager holds and passes taps on to it. `Setup` is
 * the one way to redraw: it clears the old look, shows the progress, then adds what a closed,
 * filled or filling chest needs. It runs again after a chest is opened, when the track reopens and
 * when a goal's ball lands. Only the button at home listens for updates and opens the chest.
 */
#include "progression/goals/GoalsChestButton.h"

#include <array>

#include <fmt/format.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "match/GameScene.h"
#include "match/pitch/BallController.h"
#include "progression/goals/GoalsChestManager.h"
#include "progression/goals/PanelGoalsChests.h"
#include "services/ads/RewardedVideo.h"
#include "ui/bars/TopButtons.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/rewards/PanelShowResources.h"

namespace kolbrix {
namespace {

constexpr float kFilledScale = 1.1F;
constexpr float kHandScale = 1.2F;
constexpr float kHandSeconds = 1.5F;

GoalsChestManager& Track() {
    return *Profile().goalsChestManager;
}

// Swings between the present scale and `scale` until killed, with `seconds` for each way. Callers
// set the node back to 1 first, or the swing would start from wherever the last one stopped.
Tween Throb(Node& node, float scale, float seconds) {
    return tween::Scale(node, scale, seconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

void GoalsChestButton::OnEnable() {
    if (isGame) return;
    Listen(EventsManager::OnUpdate, &GoalsChestButton::OnUpdate);
    Listen(Track().reopened, [this] { Setup(/*withReset=*/true); });
}

void GoalsChestButton::OnUpdate() {
    // Readiness is tested first, as `Track()` goes through the profile. The countdown matters only
    // while the chest is closed.
    if (!Profile().IsReady() || Track().isGoalsChestActive) return;
    Track().UpdateTimeText(*reloadTime, *reloadFill, countdown_);
}

void GoalsChestButton::Setup(bool withReset) {
    const bool isOpen = Track().isGoalsChestActive;
    // With the chest closed, the match button disappears, while the one at home stays to show the
    // countdown.
    SetActive(isOpen || !isGame);
    // The order matters: the chest's state picks from the first three, and gold is for a filled
    // chest.
    const std::array effects{greenParticles, blueParticles, pinkParticles, goldParticles};
    // Without a reset, running glitter is left alone, so a goal that fills the chest adds gold to
    // the colour already there.
    if (withReset) {
        for (const Handle<Node>& effect : effects) effect->SetActive(false);
    }
    reloadBack->SetActive(!isOpen);
    locker->SetActive(!isOpen);
    buttonInfo->SetActive(!isGame);
    goalChestHand->SetActive(false);
    shinyUIMaterial->SetActive(false);
    back->SetFace(Sprite::Load("GoalChest"));
    scaleTween.Kill();
    // A killed throb leaves the node at whatever scale it had reached.
    GetNode().scale = {1, 1};
    // Runs before the branches below, which replace the hint and, for a filled chest, the bar's
    // colour.
    ShowProgress();

    if (!isOpen) {
        hint->SetKey("GoalsChest_BackTomorrow");
    } else if (Track().HasFillGoals()) {
        ShowFilled();
    } else {
        effects.at(ToIndex(Track().goalsChestState))->SetActive(true);
    }
}

void GoalsChestButton::ShowProgress() {
    const GameSettings::ColorSettings& colors = GameInfo().gameSettings->colorSettings;
    const std::array barColors{colors.goalsChest1, colors.goalsChest2, colors.goalsChest3};
    // The one number picks both the kind of chest and the bar's colour, so it has to stay within 0
    // to 2 here.
    const int chest = ToInt(Track().goalsChestState);
    chestBaseIcon->sprite = ResourcesDirector::LoadChestBase(GoalsChestManager::ChestKind(chest));
    chestTopIcon->sprite = ResourcesDirector::LoadChestTop(GoalsChestManager::ChestKind(chest));

    const int target = Track().GetCurrentTargetGoals();
    // Extra goals do not show: 7 of 5 reads "5/5" with a full bar, while 3 of 5 fills it to 0.6.
    // The target has to be above zero, as it is also the divisor.
    const int goals = std::clamp(Track().GetCurrentGoals(), 0, target);
    fillAmount->color = At(barColors, chest);
    fillAmount->fillAmount = static_cast<float>(goals) / static_cast<float>(target);
    fillAmountText->SetText(fmt::format("{}/{}", goals, target));
    hint->SetKey("GoalsChest_ScoreToOpen");
    hint->color = kWhite.WithAlpha(0.85F);
}

void GoalsChestButton::ShowFilled() {
    back->SetFace(Sprite::Load("GoalChestCompleted"));
    shinyUIMaterial->SetActive(true);
    fillAmount->color = GameInfo().gameSettings->colorSettings.goalsChestCompleted;
    goldParticles->SetActive(true);
    hint->SetKey("Chest_TapToOpen");
    hint->color = kWhite;
    // The chest cannot be opened during a match, so nothing there invites a tap.
    if (isGame) return;
    scaleTween = Throb(GetNode(), kFilledScale, 1);
    if (Profile().tutorialDone && !Track().firstGoalsChestOpened) ShowHand();
}

void GoalsChestButton::ShowHand() {
    handTweener.Kill();
    // Stays hidden while the main panel's match hand is showing, so that two hands do not point at
    // once.
    goalChestHand->SetActive(!MenuDirector::instance->panelMenu->panelMain->matchHand->IsActive());
    goalChestHand->scale = {1, 1};
    handTweener = Throb(*goalChestHand, kHandScale, kHandSeconds);
}

void GoalsChestButton::AddGoal() {
    if (!Track().isGoalsChestActive) return;
    // The counter is redrawn when the ball lands, not when the goal is scored, and shows what the
    // manager has counted by then.
    const Action onArrival = Guard([this] {
        Setup(/*withReset=*/false);
        goalParticles->Play();
    });
    const Vec2 ball = GameScene::instance->ball->GetNode().WorldPosition();
    MenuDirector::instance->panelShowResources->ShowResources(
        Structs::ResourcesAnimated::GoalBurst, 1, ball, fillAmountText->GetNode(), {0, 0}, {0, 0}, {}, {}, onArrival);
}

void GoalsChestButton::OnClickGoalsChest() {
    if (!Track().HasFillGoals()) {
        ShowToast("Label_MoreGoals");
    } else if (isGame) {
        ShowToast("Label_GoHome");
    } else {
        Track().OpenChest();
        // Has to follow `OpenChest`, since it draws the state which that leaves behind.
        Setup(/*withReset=*/true);
    }
    PreloadRewardedVideo();
}

void GoalsChestButton::OpenInfoPanel() {
    MenuDirector::instance->panelMenu->topButtons->Hide(PanelGoalsChests::kTopBarDelay);
    PanelGoalsChests::instance->Show(0);
}

}  // namespace kolbrix
