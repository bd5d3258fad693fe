/*
 * Turns the user's presses into match events and shows the score, the clock and the closing alarm.
 * Awake wires the buttons once, OnEnable renews what each showing needs, and ResetData clears what
 * the last match left behind. Steering is the one input with memory: `steering_` holds the
 * direction in force, so that a release or a kick-off can send it again. The alarm runs as a
 * routine on GameManager, and `timeRoutine` is kept so that a new match can stop it.
 */
#include "match/screens/PanelGame.h"

#include <fmt/format.h>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Time.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/PitchCamera.h"
#include "match/screens/ClubPlate.h"
#include "match/screens/PanelDebug.h"
#include "match/screens/PanelSettingsGame.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/goals/GoalsChestButton.h"
#include "progression/goals/GoalsChestManager.h"
#include "ui/kit/KeyBinding.h"
#include "ui/kit/PushButton.h"

namespace kolbrix {
namespace {

constexpr bool kUser = true;
// Serves as the time left at which the alarm starts, as its length and as its number of beats.
constexpr float kAlarmSeconds = 5;
constexpr Color kPressedTint{0.5F, 0.5F, 0.5F, 1};

/// The alarm's opacity over its run from 0 to 1: a beat for each second, every one stronger than the last.
float TimeAlarmAlpha(float progress) {
    constexpr float kFirstBeat = 0.5F;
    // Half a sine wave for each beat. The first peaks at progress 0.1 with 0.55, the fifth at 0.9
    // with 0.95, and the alarm starts and ends at zero.
    return std::abs(std::sin(progress * kAlarmSeconds * kPi)) * Lerp(kFirstBeat, 1.0F, progress);
}

void Blink(Image& icon) {
    constexpr float kSeconds = 0.25F;
    // A second press during a blink starts it afresh, so that two tints never pull at the same
    // icon.
    tween::KillAllOf(icon);
    tween::Tint(icon, kPressedTint, kSeconds).SetEase(Ease::InOutSine).OnComplete(&icon, [&icon] {
        tween::Tint(icon, kWhite, kSeconds).SetEase(Ease::InOutSine);
    });
}

void ShowScore(Text& label, int score) {
    // Compared before the label is rewritten. Going from "2" to 3 bounces, while the same score
    // sent again, or a return to 0, changes nothing but the text.
    const bool isGoal = score > 0 && label.GetText() != std::to_string(score);
    label.SetNumber(score);
    if (!isGoal) return;
    constexpr float kSwollen = 1.9F;
    constexpr float kSettleSeconds = 0.7F;
    // Ends a bounce still running from the last goal, which would otherwise fight over the scale.
    tween::KillAllOf(label.GetNode());
    label.GetNode().scale = Vec2(kSwollen);
    tween::Scale(label, 1, kSettleSeconds).SetEase(Ease::OutBounce);
}

bool IsInPlay() {
    return GameDirector::instance->IsGameRunning();
}

}  // namespace

void PanelGame::Awake() {
    for (std::size_t i = 0; i < powerUps.size(); ++i) powerUps[i]->Setup(static_cast<int>(i));

    // The moves need both edges of a hold, since letting go stops the footballer. The shots and
    // the jump below act on the press alone.
    moveLeftButton->onHold.Add(this, [this](bool down) { Steer(Direction::Left, down); });
    moveRightButton->onHold.Add(this, [this](bool down) { Steer(Direction::Right, down); });
    // A shot cannot wait for the finger to lift.
    const auto onPress = [this](PushButton& button, void (PanelGame::*action)()) {
        button.onHold.Add(this, [this, action](bool down) {
            if (down) (this->*action)();
        });
    };
    onPress(*lowShotButton, &PanelGame::OnLowShow);
    onPress(*highShotButton, &PanelGame::OnHighShot);
    onPress(*jumpButton, &PanelGame::OnJump);
    pauseButton->OnClick(this, &PanelGame::OnOpenSettings);
}

void PanelGame::OnEnable() {
    panelDebug->SetActive(false);
    goalsChestButton->Setup(/*withReset=*/true);
    // The button hides while the goals chests wait for midnight, and so cannot hear them reopen itself.
    Listen(Profile().goalsChestManager->reopened, [this] { goalsChestButton->Setup(/*withReset=*/true); });
    // The last match may have ended with the ball behind the board and the board half faded.
    scoreBoard->alpha = 1;
    Listen(EventsManager::OnUpdate, &PanelGame::RevealBall);
}

void PanelGame::RevealBall() {
    // At 8 per second, the way from 1 down to 0.35 takes about 0.08 seconds.
    constexpr float kSeeThrough = 0.35F;
    constexpr float kFadePerSecond = 8;
    const PitchCamera& camera = *match::Scene().gameCamera;
    const Vec2 ball = match::Ball().Position();
    // The box around the ball, taken from two opposite corners and carried from the pitch to the
    // canvas, where the plates are measured.
    const Rect seen{camera.ToCanvas(ball - pitch::kBallRadius, GetNode()),
                    camera.ToCanvas(ball + pitch::kBallRadius, GetNode())};
    const bool isHidden =
        seen.Overlaps(scoreBoard->GetNode().WorldRect()) || seen.Overlaps(clockPlate_->GetNode().WorldRect());
    scoreBoard->alpha = MoveTowards(scoreBoard->alpha, isHidden ? kSeeThrough : 1, kFadePerSecond * Time::Delta());
}

void PanelGame::ResetData() {
    // Stopped before the alarm's opacity is cleared below, or a routine left from the last match
    // would light it again on its next frame.
    timeRoutine.Stop();
    score1->SetNumber(0);
    score2->SetNumber(0);
    const GameDirector& director = *GameDirector::instance;
    // The handle is to the club's picture; the plate that can show a whole footballer's look is
    // found among its parents.
    team1->GetNode().GetInParents<ClubPlate>()->Show(*director.player1->playerAspect);
    team2->GetNode().GetInParents<ClubPlate>()->Show(*director.player2->playerAspect);
    ArrangePowerUps(static_cast<int>(Profile().selectedPowerUps.size()));

    // Allows UpdateTime to raise the alarm once more in the new match.
    alarm = false;
    timeAlarm->alpha = 0;
    clockThrob_.SetUrgent(*timeText, false);
    ShowClock(Profile().tutorialDone ? fmt::format("{}", GameInfo().gameSettings->matchSettings.time) : "");
}

void PanelGame::ShowClock(const std::string& time) {
    timeText->SetText(time);
    clockPlate_->SetEnabled(!time.empty());
}

void PanelGame::UpdateTime(float time) {
    const bool clockRuns = TutorialManager::instance->AreMechanicsPassed();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is really out.
    ShowClock(clockRuns ? std::to_string(static_cast<int>(std::ceil(time))) : "");
    // The flag lets the alarm start once in a match, though this is called again and again below
    // the limit.
    if (time >= kAlarmSeconds || alarm) return;
    // This screen is hidden at the final whistle, which would end a routine of its own half way.
    timeRoutine = GameManager::instance->StartRoutine(TimeAlarm());
    alarm = true;
    clockThrob_.SetUrgent(*timeText, true);
}

Routine PanelGame::TimeAlarm() {
    for (float progress = 0; progress < 1;) {
        timeAlarm->alpha = TimeAlarmAlpha(progress);
        // Progress gains a fifth of the elapsed seconds, so it reaches 1 after five.
        progress += Time::Delta() / kAlarmSeconds;
        co_await NextFrame();
    }
    // The loop's last value is from just before the end and may not be zero.
    timeAlarm->alpha = 0;
}

void PanelGame::UpdateScoreP1(int score) {
    ShowScore(*score1, score);
}

void PanelGame::UpdateScoreP2(int score) {
    ShowScore(*score2, score);
}

// The latest press wins. With Right held, pressing Left steers left; letting go of Right then
// casts its release, finds Left still held by its key and casts Left again.
void PanelGame::Steer(Direction direction, bool down) {
    const bool left = direction == Direction::Left;
    if (down) {
        steering_ = direction;
    } else {
        left ? OnLeaveLeft() : OnLeaveRight();
        // Any release stops the footballer, yet a hand that rolls from one key to the other holds both for a moment.
        const bool rollsOver = kit::IsHeldByKey(left ? *moveRightButton : *moveLeftButton);
        const Direction opposite = left ? Direction::Right : Direction::Left;
        steering_ = rollsOver ? opposite : Direction::None;
    }
    // A press is cast from here too, and with no direction left nothing is sent.
    RepeatDirection();
}

void PanelGame::RepeatDirection() {
    if (steering_ == Direction::Left) OnMoveLeft();
    if (steering_ == Direction::Right) OnMoveRight();
}

void PanelGame::OnMoveLeft() {
    moveLeftIcon->color = kPressedTint;
    EventsManager::CastMoveLeft(kUser, /*press=*/true);
}

void PanelGame::OnLeaveLeft() {
    moveLeftIcon->color = kWhite;
    EventsManager::CastMoveLeft(kUser, /*press=*/false);
}

void PanelGame::OnMoveRight() {
    moveRightIcon->color = kPressedTint;
    EventsManager::CastMoveRight(kUser, /*press=*/true);
}

void PanelGame::OnLeaveRight() {
    moveRightIcon->color = kWhite;
    EventsManager::CastMoveRight(kUser, /*press=*/false);
}

void PanelGame::OnLowShow() {
    // The button answers even when the match is not running, but the shot is cast only in play.
    Blink(*lowShotIcon);
    if (IsInPlay()) EventsManager::CastLowShot(kUser);
}

void PanelGame::OnHighShot() {
    Blink(*highShotIcon);
    if (IsInPlay()) EventsManager::CastHighShot(kUser);
}

void PanelGame::OnJump() {
    Blink(*jumpIcon);
    if (IsInPlay()) EventsManager::CastJump(kUser);
}

void PanelGame::OnOpenSettings() {
    const bool inGoalPause = GameDirector::instance->gameState == Structs::GAME_STATE::GOAL;
    // Refused requests leave before time is touched, so nothing stays frozen without a panel to
    // close. The pause after a goal counts as part of the match.
    if (!Profile().tutorialDone || !(IsInPlay() || inGoalPause)) return;
    Time::SetScale(0);
    PanelSettingsGame::instance->Show(0);
}

void PanelGame::CloseSettings() {
    // Undoes the stop made in OnOpenSettings, and does so even if the settings panel was never
    // created.
    Time::SetScale(1);
    if (PanelSettingsGame::IsIntantiate()) PanelSettingsGame::instance->Hide();
}

}  // namespace kolbrix
