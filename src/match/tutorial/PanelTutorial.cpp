/*
 * Shows the tutorial's helpers: message, hand, arrow, and a mask with a light on one target.
 * Spotlight narrows the light, then enables a button over the screen; pressing it performs the
 * current phase's action and completes the phase. FollowTarget keeps the light on its target at
 * every late update. The animations use real time, so they also run while the game is stopped.
 * ResetHelpers takes everything down.
 */
#include "match/tutorial/PanelTutorial.h"

#include "core/EventsManager.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "match/GameDirector.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"
#include "match/tutorial/PanelTeamSelector.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/career/CareerRewardItem.h"
#include "progression/career/CareerRoad.h"
#include "progression/career/PanelCareer.h"
#include "progression/chests/PanelOpenChest.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Phase = Structs::TutorialPhases;

constexpr float kMessageFadeSeconds = 0.4F;
constexpr float kSpotlightSeconds = 0.7F;
constexpr float kHandPulseScale = 1.2F;
constexpr float kHandPulseSeconds = 1.5F;
constexpr float kHandTilt = 14;
constexpr Vec2 kWidestLight{5200, 5200};
constexpr Vec2 kLightMargin{72, 72};

/// False when the phase has none.
bool DoSpotlightAction(Phase phase) {
    // Performs what a press on the lit control would do, since the mask's button takes the press
    // in its place.
    switch (phase) {
        case Phase::StopGoalWall: GameDirector::instance->panelGame->powerUps.front()->OnClick(); return true;
        case Phase::Show30SGoHome: PanelGameover::instance->GoHome(); return true;
        case Phase::ShowGoCareer: MenuDirector::instance->panelMenu->OpenCareerPanel(); return true;
        case Phase::ShowOpenChest:
            PanelCareer::instance->road->careerRewardItems.front()->OnClick();
            TutorialManager::SetCheckPoint(Phase::ShowCloseCareer);
            return true;
        case Phase::FinishOpenChest: PanelOpenChest::instance->ClosePanel(); return true;
        case Phase::ShowCloseCareer: PanelCareer::instance->Hide(); return true;
        default: return false;
    }
}

}  // namespace

void PanelTutorial::Awake() {
    panelTeamSelector->Hide(/*obligue=*/true, 0);
    ResetHelpers();
    // Set at once, as the fade started by ResetHelpers would otherwise take 0.4 seconds to hide
    // the message.
    messageCanvas->alpha = 0;
    buttonMask->OnClick(this, &PanelTutorial::ActionPanelMaskButton);
}

void PanelTutorial::OnEnable() {
    Listen(EventsManager::OnLateUpdate, &PanelTutorial::FollowTarget);
}

void PanelTutorial::ResetHelpers() {
    handTweener.Kill();
    // Ends a light still on its way, whose arrival would otherwise bring back the mask's button
    // and the hand.
    focusing_.Kill();
    target_ = nullptr;
    hand->SetActive(false);
    arrow->SetActive(false);
    panelMask->SetActive(false);
    buttonMask->SetActive(false);
    FadeMessage(0);
}

void PanelTutorial::ShowTeamSelector() {
    Log("SHOW TEAM SELECTOR");
    panelTeamSelector->Setup();
}

void PanelTutorial::ShowNotification(std::string_view message, Vec2 position, float scale) {
    constexpr float kPunch = 0.06F;
    backMessage->position = position;
    backMessage->SetActive(true);
    messageText->SetText(message);
    FadeMessage(1);
    // An earlier punch still running would go on changing the scale set on the next line.
    tween::KillAllOf(*backMessage);
    backMessage->scale = Vec2(scale);
    tween::PunchScale(backMessage, kPunch, kMessageFadeSeconds, /*vibrations=*/4).UseRealTime();
}

// Puts the message 12 above the node, or at the upper left of the safe area if it would not fit.
// Take an extent of 800 by 200 around its middle and a safe top at 540. Over a node whose top is
// at 200 the message spans 212 to 412. With the top at 400 it would reach 612, past 528, so it
// goes to the left; 836 of room allows full size, but the scale is held to 0.75.
void PanelTutorial::ShowNotificationClearOf(std::string_view message, NodeRef keepClear) {
    constexpr float kMargin = 12;
    /// Beside it, the words stay large enough to be read on a small tablet.
    constexpr float kLargestBeside = 0.75F;
    const Rect canvas = GetNode().GetRect();
    const Screen& screen = Screen::Get();
    // The safe area comes in screen units; dividing by the screen's size gives fractions that the
    // canvas turns into its own coordinates.
    const Rect safe{canvas.At(screen.SafeArea().min / screen.Size()), canvas.At(screen.SafeArea().max / screen.Size())};
    const Affine toHere = GetNode().WorldTransform().Inverse().value_or(Affine()) * keepClear->WorldTransform();
    const Rect avoided = toHere.Bounds(keepClear->GetRect());

    Vec2 place{canvas.Center().x, avoided.max.y + kMargin - messageExtent_.min.y};
    float scale = 1;
    if (place.y + messageExtent_.max.y > safe.max.y - kMargin) {
        const float room = avoided.min.x - safe.min.x - 2 * kMargin;
        scale = std::min(kLargestBeside, room / messageExtent_.Size().x);
        place =
            Vec2(safe.min.x + kMargin, safe.max.y - kMargin) - scale * Vec2(messageExtent_.min.x, messageExtent_.max.y);
    }
    // The place was worked out in canvas coordinates, but the message is positioned from the
    // canvas's middle.
    ShowNotification(message, place - canvas.Center(), scale);
}

void PanelTutorial::FadeMessage(float alpha) {
    // Drops the earlier fade along with its completion, so a fade-out cut short by a new message
    // cannot switch that message off.
    tween::KillAllOf(*messageCanvas);
    tween::Fade(*messageCanvas, alpha, kMessageFadeSeconds).UseRealTime().OnComplete(this, [this, alpha] {
        backMessage->SetActive(alpha > 0);
    });
}

void PanelTutorial::ActivateHand(Vec2 position, bool mirror) {
    // The pulse loops forever, so the old one must be ended before the icon's scale is reset and a
    // new one begins.
    handTweener.Kill();
    hand->SetActive(true);
    hand->SetWorldPosition(position);
    // Mirroring is on the hand and the pulse on the icon inside it; on one node the pulse would
    // overwrite the -1.
    hand->scale = {mirror ? -1 : 1, 1};
    handIcon->rotation = position.y < 0 ? 180 + kHandTilt : kHandTilt;
    handIcon->scale = {1, 1};
    handTweener = tween::Scale(handIcon, kHandPulseScale, kHandPulseSeconds)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::kForever, Loop::Yoyo)
                      .UseRealTime();
}

// Touches the target near the edge that faces the middle of the screen. One that is 100 high with
// its bottom at -300 is touched at -218, close to its top; above the middle the point lies 18 from
// the bottom.
void PanelTutorial::PointAt(NodeRef target, bool mirror) {
    constexpr float kInset = 0.18F;
    const Rect rect = target->WorldRect();
    ActivateHand(rect.At({0.5F, rect.Center().y < 0 ? 1 - kInset : kInset}), mirror);
}

void PanelTutorial::ActivateArrow(Vec2 position) {
    arrow->SetActive(true);
    arrow->SetWorldPosition(position);
}

void PanelTutorial::BlockScreen() {
    panelMask->SetActive(true);
    light_->SetActive(false);
}

void PanelTutorial::Spotlight(NodeRef target, bool mirrorHand, Action onArrival) {
    panelMask->SetActive(true);
    light_->SetActive(true);
    target_ = *target;
    // The light starts at its widest, and the immediate call places it there, so it is not seen
    // where the last target left it.
    focus_ = 0;
    FollowTarget();
    focusing_.Kill();
    focusing_ = tween::Field(*this, focus_, 1, kSpotlightSeconds).SetEase(Ease::OutQuart).UseRealTime();
    focusing_.OnComplete(this, [this, mirrorHand, onArrival] {
        // The button comes on once the light has arrived, so this spotlight does not enable it
        // earlier. The hand is placed after onArrival, which must leave target_ set.
        buttonMask->SetActive(true);
        if (onArrival) onArrival();
        PointAt(target_, mirrorHand);
    });
}

// For a target of 200 by 100 in the mask's space, the light shrinks from 5200 by 5200 to 272 by
// 172; at focus 0.5 it is 2736 by 2686.
void PanelTutorial::FollowTarget() {
    if (!target_) return;
    const Rect rect = panelMask->WorldTransform().Inverse()->Bounds(target_->WorldRect());
    light_->position = rect.Center();
    light_->size = Lerp(kWidestLight, rect.Size() + kLightMargin, focus_);
}

void PanelTutorial::ActionPanelMaskButton() {
    // The action must come before completion: the power-up button accepts a press during the
    // tutorial just while StopGoalWall is still current. A phase without an action ignores the
    // press.
    if (DoSpotlightAction(TutorialManager::CurrentPhase())) CompletePhase();
}

void PanelTutorial::CompletePhase() {
    TutorialManager::instance->CompletePhase();
}

Routine PanelTutorial::WaitForCompletePhase() {
    // Lets the current frame finish before the tutorial moves on.
    co_await EndOfFrame();
    CompletePhase();
}

}  // namespace kolbrix
