/*
 * Runs a match as a small state machine. `SetupGame` puts everyone frozen on their marks,
 * `StartGame` clears the score and winds the clock, and `ResumeGame` releases the bodies and sets
 * PLAYING. From then on `DoUpdate` counts down, while a goal switches to GOAL and starts a routine
 * that lines up and kicks off again. A clock at 0 leads to `FinishGame`, which settles the result,
 * hands out rewards and opens the game over panel. `gameState` decides what counts: goals only in
 * PLAYING, the clock in PLAYING and GOAL.
 */
#include "match/GameDirector.h"

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "match/Match.h"
#include "match/footballers/PlayerAnimationController.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/rival/IABehaviour.h"
#include "match/screens/MessageManager.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using match::Ball;
using match::Phase;
using Structs::GAME_RESULT;
using Structs::GAME_STATE;

constexpr float kMarkDistance = 4;
constexpr float kLessonMarkDistance = 2.5F;
constexpr Vec2 kBallMark{0, 2};
constexpr Vec2 kOpeningToss{0, 3};
constexpr float kRestartPush = 2;

constexpr float kCelebrationSeconds = 1;
constexpr float kLineUpSeconds = 1.5F;
constexpr float kAmbienceSeconds = 5;
constexpr float kAmbienceVolume = 0.2F;
constexpr int kGiveUpGoals = 3;
constexpr int kSleepSeconds = 30;

PlayerController& MakeFootballer(std::string name, const Templates::Builder& prefab) {
    return *match::Scene().sceneParent->Instantiate(std::move(name), prefab).Get<PlayerController>();
}

// With neither flag set this is the toss that opens a match. Otherwise the ball goes towards the
// side that conceded: `goalP1` gives -2 across, to player 1 on the left, with a random lift.
Vec2 KickOffImpulse(bool goalP1, bool goalP2) {
    if (!goalP1 && !goalP2) return kOpeningToss;
    const float lift = Random::Game().Range(match::Tuning().forceDownYDropBall, match::Tuning().forceUpYDropBall);
    return {goalP1 ? -kRestartPush : kRestartPush, lift};
}

GAME_RESULT ResultOf(int score1, int score2) {
    if (score1 == score2) return GAME_RESULT::TIE;
    return score1 > score2 ? GAME_RESULT::WIN_P1 : GAME_RESULT::WIN_P2;
}

}  // namespace

void GameDirector::Build() {
    playerPrefab = [](Node& node) { node.Add<PlayerController>().Build(/*ofP1=*/true); };
    iaPrefab = [](Node& node) { node.Add<PlayerController>().Build(/*ofP1=*/false); };
}

void GameDirector::Awake() {
    instance = this;
    panelGame->SetActive(false);
    if (PanelGameover::IsIntantiate()) PanelGameover::instance->Hide(/*obligue=*/true, 0);
}

void GameDirector::OnEnable() {
    Listen(EventsManager::OnUpdate, &GameDirector::DoUpdate);
    Listen(EventsManager::OnGoal, &GameDirector::OnGoal);
}

void GameDirector::SetTimeLeft(float seconds) {
    timeLeft_ = seconds;
    panelGame->UpdateTime(seconds);
}

void GameDirector::SetScore1(int goals) {
    score1_ = goals;
    panelGame->UpdateScoreP1(goals);
}

void GameDirector::SetScore2(int goals) {
    score2_ = goals;
    panelGame->UpdateScoreP2(goals);
}

void GameDirector::SetupGame(bool firstTime) {
    // The footballers are kept from one goal to the next; new ones are made only when the handles
    // are null, as between matches.
    if (!player1) player1 = MakeFootballer("player1", playerPrefab);
    if (!player2) player2 = MakeFootballer("player2", iaPrefab);
    if (firstTime) PickSides();

    SetFrozen(true);
    player2->ResetPlayer();
    player1->ResetPlayer();
    Ball().ResetBall();

    const bool closeUp = match::InPhase({Phase::GoalHighShot, Phase::GoalLowShot});
    const float distance = closeUp ? kLessonMarkDistance : kMarkDistance;
    player1->PlaceAt({-distance, 0});
    player2->PlaceAt({distance, 0});
    Ball().PlaceAt(kBallMark);
    Ball().renderer->SetActive(true);
    Ball().shadow->SetActive(true);
}

void GameDirector::PickSides() {
    // The tutorial's timed match may begin during the pause after a stray goal of its last lesson.
    goalRoutine.Stop();
    player1->otherPlayer = player2;
    player2->otherPlayer = player1;
    player1->Setup();
    player2->Setup();
    // An event's match is not prepared by the profile, which sets the rival's skill for all others.
    if (isEventMatch) match::Scene().iaBehaviour->SetDifficulty(Profile().difficultyIA());
    // The ball may still be off from `GoalRoutine`, which disables it during the lessons.
    Ball().EnableBall(true);
    gameState = GAME_STATE::PREPARATION;
}

void GameDirector::SetFrozen(bool frozen) {
    for (const auto& body : {player1->body, player2->body, Ball().body}) body->isKinematic = frozen;
}

void GameDirector::StartGame() {
    hasGiveUp = false;
    PlaySfx(&SoundBank::startWhistle);
    SetScore1(0);
    SetScore2(0);
    SetTimeLeft(GameInfo().gameSettings->matchSettings.time);
    ResumeGame(false, false);
}

void GameDirector::ResumeGame(bool goalP1, bool goalP2) {
    Ball().ResetBall();
    // The bodies are released before the impulse below, since a kinematic body does not answer to
    // forces.
    SetFrozen(false);
    player1->animationController->Idle();
    player2->animationController->Idle();
    gameState = GAME_STATE::PLAYING;
    panelGame->RepeatDirection();
    Ball().AddForce(KickOffImpulse(goalP1, goalP2), ForceMode::Impulse);
    match::CompletePhase({Phase::StartMatch, Phase::GoalHighShot, Phase::GoalLowShot});
}

void GameDirector::DoUpdate() {
    // FINISH is kept out, so that a clock left at 0 does not finish the match again with every
    // update. GOAL is let through, so time runs on during the celebration and can end the match
    // there.
    if (gameState != GAME_STATE::PLAYING && gameState != GAME_STATE::GOAL) return;
    PlayRandomAmbience();
    // In the lessons the clock stands still, but `GiveUp` can still set it to 0 and end the match.
    if (!match::InLessons()) SetTimeLeft(timeLeft_ - Time::Delta());
    if (timeLeft_ > 0) return;
    // The last step may overshoot: 0.01 left less 0.016 is -0.006, which the panel should not
    // keep.
    SetTimeLeft(0);
    FinishGame();
}

void GameDirector::PlayRandomAmbience() {
    if (timeAmbience >= kAmbienceSeconds) {
        timeAmbience = 0;
        PlayMusic(SoundBank::instance->GetRandomAmbience(), /*loop=*/false, kAmbienceVolume);
    }
    timeAmbience += Time::Delta();
}

void GameDirector::OnGoal(bool isP1) {
    // A ball that enters a goal during the pause after another one counts for nothing, because the
    // state is then GOAL.
    if (!IsGameRunning()) return;
    // `isP1` names the side whose goal was entered, so the point goes to the other one.
    if (isP1) {
        SetScore2(score2_ + 1);
    } else {
        SetScore1(score1_ + 1);
    }
    Player(isP1)->animationController->ReceiveGoal();
    Player(!isP1)->animationController->ScoreGoal();
    HapticPulse(isP1 ? HapticTypes::Failure : HapticTypes::Warning);
    if (!isP1) match::CompletePhase({Phase::ShowHighShot, Phase::DoLowShot});

    gameState = GAME_STATE::GOAL;
    PlaySfx(SoundBank::instance->GetGoalSound(isP1));
    match::Scene().messageManager->ShowGoal(isP1);
    goalRoutine = StartRoutine(GoalRoutine(isP1, !isP1));
    match::Scene().iaBehaviour->CheckDifficulty();
}

// Play resumes 1 + 1.5 = 2.5 seconds after the goal. The state stays GOAL until then, since
// `SetupGame(false)` skips `PickSides`.
Routine GameDirector::GoalRoutine(bool isP1, bool isP2) {
    co_await Seconds(kCelebrationSeconds);
    SetupGame(/*firstTime=*/false);
    // The lessons place the ball themselves.
    if (match::InLessons()) Ball().EnableBall(false);
    co_await Seconds(kLineUpSeconds);
    ResumeGame(isP1, isP2);
}

// Only sets a score of 0:3 and an empty clock; `DoUpdate` then ends the match, and `ResultOf`
// makes it WIN_P2.
void GameDirector::GiveUp() {
    hasGiveUp = true;
    SetScore1(0);
    SetScore2(kGiveUpGoals);
    SetTimeLeft(0);
    panelGame->CloseSettings();
}

void GameDirector::FinishGame() {
    // Otherwise a goal in the last 2.5 seconds would kick off again after the final whistle and
    // set PLAYING.
    goalRoutine.Stop();
    PlaySfx(&SoundBank::endWhistle);
    Screen::Get().sleepTimeout = kSleepSeconds;
    gameState = GAME_STATE::FINISH;
    gameResult = ResultOf(score1_, score2_);

    SetAnalytics(INT_PARAMS::score_p1, score1_);
    SetAnalytics(INT_PARAMS::score_p2, score2_);
    SetAnalytics(STRING_PARAMS::success, hasGiveUp ? "GIVEUP" : NameOf(gameResult));
    match::Scene().messageManager->ShowFinishMessage(gameResult);
    Profile().GenerateEndGameRewards(gameResult);
    EventsManager::CastEndGame();
    AnnounceResult();

    // A win before the tutorial is done sends no `LevelEnd` from here; a loss or a tie in the
    // tutorial still does.
    const bool wonTheTutorial = gameResult == GAME_RESULT::WIN_P1 && !Profile().tutorialDone;
    if (!wonTheTutorial && AnalyticsManager::instance) AnalyticsManager::instance->LevelEnd();
}

void GameDirector::AnnounceResult() {
    const bool won = gameResult == GAME_RESULT::WIN_P1;
    // `Player(won)` is the winner: player 1 after a win, player 2 after a loss. A tie plays
    // neither animation.
    if (gameResult != GAME_RESULT::TIE) {
        Player(won)->animationController->Win();
        Player(!won)->animationController->Lose();
    }
    ActivateGameOverPanel();
    switch (gameResult) {
        case GAME_RESULT::WIN_P1: EventsManager::CastWinMatch(); break;
        case GAME_RESULT::WIN_P2: EventsManager::CastLoseMatch(); break;
        case GAME_RESULT::TIE: EventsManager::CastTieMatch(); break;
    }
    if (won && isEventMatch) EventsManager::CastWinMatchEvent();
}

void GameDirector::ActivateGameOverPanel() {
    panelGame->SetActive(false);
    PanelGameover::instance->Setup(score1_, score2_, gameResult);
    PanelMenu& menu = *MenuDirector::instance->panelMenu;
    menu.SetActive(true);
    menu.panelMain->SetActive(false);
    match::CompletePhase({Phase::Play30SGame});
}

void GameDirector::ResetGame() {
    // If the flag stayed set, winning the next ordinary match would also be cast as an event win.
    isEventMatch = false;
    if (player1) player1->DestroyNode();
    if (player2) player2->DestroyNode();
}

}  // namespace kolbrix
