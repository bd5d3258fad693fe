// What each phase of the tutorial does as it begins.
#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/data/EventData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/text/Localization.h"
#include "match/Match.h"
#include "match/footballers/PlayerBall.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Goal.h"
#include "match/pitch/PitchCamera.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"
#include "match/tutorial/PanelTutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/career/CareerRewardItem.h"
#include "progression/career/CareerRoad.h"
#include "progression/career/PanelCareer.h"
#include "progression/chests/PanelOpenChest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "ui/bars/TopButtons.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"

namespace kolbrix {
namespace {

using match::Ball;
using match::Director;
using match::Phase;
using Step = FTUE_STEP_NAME;

// Set twice: before the matchmaking starts, and again when the timed match itself is set up.
constexpr float kTimedMatchSeconds = 30;
constexpr float kGreetingSeconds = 4;
constexpr float kWallSeconds = 3;
constexpr float kResultSeconds = 1.5F;
constexpr float kCareerOpeningSeconds = 1;
// How long the ball may be out of the user's reach before the lesson starts over.
constexpr float kMissedSeconds = 4;

// Heights of the coach's message above the middle of the screen.
constexpr float kMessageHeight = 200;
constexpr float kCareerMessageHeight = 250;

// On the pitch, in metres.
constexpr Vec2 kTurnBackMark{-0.75F, 0};
constexpr float kOpeningMark = 4;
constexpr float kCloseMark = 2.5F;
constexpr float kBallLead = 0.1F;
constexpr float kDropHeight = 2;
constexpr float kGroundHeight = 0.1F;
// With the rival lined up at 2.5, the ball drops 0.7 in front of him.
constexpr Vec2 kRivalsBall{1.8F, kDropHeight};
constexpr Vec2 kGoalMouth{-0.5F, -1};
constexpr float kRivalJumpDistance = 1.25F;

PanelTutorial& Overlay() {
    return *MenuDirector::instance->panelTutorial;
}

PanelMenu& Menu() {
    return *MenuDirector::instance->panelMenu;
}

PanelGame& MatchScreen() {
    return *Director().panelGame;
}

PowerUpButtonGame& WallButton() {
    return *MatchScreen().powerUps.front();
}

void Say(std::string_view key, float height = kMessageHeight) {
    Overlay().ShowNotification(Tr(key), {0, height});
}

void PointOnPitch(Vec2 point) {
    // The pitch and the interface have cameras of their own, so the point goes through screen
    // coordinates from one to the other. This happens once, as the phase begins: the arrow does
    // not follow a camera that moves later.
    Overlay().ActivateArrow(
        MenuDirector::instance->uiCamera->ScreenToWorld(match::Scene().gameCamera->WorldToScreen(point)));
}

// Enabling comes first because the ball is switched off when the tutorial match starts. PlaceAt
// comes last, so that the position holds whatever the reset does to the ball.
void ServeBall(Vec2 position) {
    Ball().EnableBall(true);
    Ball().EndShot();
    Ball().ResetBall();
    Ball().PlaceAt(position);
}

void ServeUser(float height) {
    // Slightly ahead of the point the user shoots from, so a footballer who has moved still gets
    // the ball at his feet or above them.
    ServeBall({Director().player1->playerBallShots->GetNode().WorldPosition().x + kBallLead, height});
}

void LineUp(float userX, float rivalX) {
    for (const bool isP1 : {true, false}) {
        // Reset before placing, so that the new position is the one that stays.
        Director().Player(isP1)->ResetPlayer();
        Director().Player(isP1)->PlaceAt({isP1 ? userX : rivalX, 0});
    }
}

void TeachMovingRight() {
    ReportFunnelStep(Step::MoveRight);
    ReportScreenView(SCREENS::Tutorial_Paso2, "Tutorial", "Paso2");
    Say("Tutorial02");
    Overlay().PointAt(MatchScreen().moveRightButton);
    // One metre to the rival's left, on the user's side: a rival at 4 puts the mark at 3.
    PointOnPitch(Director().player2->Position() - Vec2(1, 0));
}

void TeachMovingLeft() {
    ReportFunnelStep(Step::MoveLeft);
    Say("Tutorial02");
    Overlay().PointAt(MatchScreen().moveLeftButton);
    PointOnPitch(kTurnBackMark);
}

void TeachHighShot() {
    ReportFunnelStep(Step::HighShot);
    Say("Tutorial03");
    Overlay().PointAt(MatchScreen().highShotButton);
    ServeUser(kDropHeight);
}

void TeachLowShot() {
    ReportFunnelStep(Step::LowShot);
    Overlay().PointAt(MatchScreen().lowShotButton);
    // Half a metre to the left of the goal's own position and one metre below it.
    PointOnPitch(match::Scene().goalP2->GetNode().WorldPosition() + kGoalMouth);
    Say("Tutorial03");
    ServeUser(kGroundHeight);
}

void TeachGoalWall() {
    ReportFunnelStep(Step::UsePowerUp);
    ReportScreenView(SCREENS::Tutorial_Paso3, "Tutorial", "Paso3");
    Say("Tutorial04");
    // The match stands still until UseGoalWall sets the scale back to 1, so whatever leaves this
    // phase has to pass through that one. The overlay moves in a pause, and the light can still
    // close in.
    Time::SetScale(0);
    Overlay().Spotlight(WallButton());
    // The button has been hidden since the match started. The light follows its target each frame,
    // so the button may appear after the spotlight is asked for.
    WallButton().SetActive(true);
}

void HoldResult() {
    // Locked before the time is taken away, so that the result can't be left early. ShowWayHome
    // unlocks it once the light has arrived.
    PanelGameover::instance->homeButton->interactable = false;
    ReportFunnelStep(Step::End30SMatch);
    Director().SetTimeLeft(0);
}

void ShowWayHome() {
    ReportFunnelStep(Step::GoHome30SMatch);
    PushButton& home = *PanelGameover::instance->homeButton;
    // The callback runs later, when the light arrives, and refers to the button by reference;
    // hence it is wrapped by the button's Guard.
    Overlay().Spotlight(home, /*mirrorHand=*/false, home.Guard([&home] { home.interactable = true; }));
}

void ShowWayToCareer() {
    ReportFunnelStep(Step::GoCareer);
    Say("Tutorial06", kCareerMessageHeight);
    Overlay().Spotlight(Menu().panelMain->leftButtons.at(PanelMain::kCareerButton), /*mirrorHand=*/true);
}

void ShowFirstReward() {
    ReportFunnelStep(Step::ShowChest);
    Say("Tutorial07");
    Overlay().Spotlight(PanelCareer::instance->road->careerRewardItems.front(), /*mirrorHand=*/true);
}

void ShowChest() {
    constexpr Vec2 kBesideTheLock{-1, -1.5F};
    // Sideways the hand keeps to the chest, one unit to its left; its height is fixed.
    Overlay().ActivateHand({PanelOpenChest::instance->geoChest->WorldPosition().x + kBesideTheLock.x, kBesideTheLock.y},
                           /*mirror=*/false);
}

void Finish() {
    constexpr float kBarDelay = 0.6F;
    Log("Tutorial Completado");
    AnalyticsManager::instance->TutorialComplete();
    TutorialManager::SetCheckPoint(Phase::Finish);
    // CheckCheckpoints tests this flag first, so once it is saved the stored checkpoint no longer
    // decides where to begin.
    Profile().tutorialDone = true;
    Profile().Save();
    Menu().OpenEventsPanel();
    // Without an event the home screen stays, and needs its counters.
    if (GameInfo().eventData->activeEvent) Menu().topButtons->Hide(kBarDelay);
}

}  // namespace

// CheckPhase calls this after clearing the helpers, so each case shows just what it needs. Phases
// without a case, such as those past Finish, leave the overlay cleared and wait for CompletePhase
// to be called from elsewhere.
void TutorialManager::SetUpPhase() {
    switch (tutorialPhase) {
        case Phase::MatchMaking: return SetUpMatchMaking();
        case Phase::StartMatch: return SetUpStartMatch();
        case Phase::ShowMovementRight: return TeachMovingRight();
        case Phase::ShowMovementLeft: return TeachMovingLeft();
        case Phase::ShowHighShot:
        case Phase::ShowLowShot:
        case Phase::DoLowShot:
        case Phase::IAHighShot: return SetUpBallLesson();
        case Phase::StopGoalWall: return TeachGoalWall();
        case Phase::UseGoalWall:
            Time::SetScale(1);
            Say("Tutorial13");
            // The timer is not one of the phase's routines and completes whichever phase is
            // current when it fires, so nothing else may end this one earlier. Its end also makes
            // AreMechanicsPassed true, since this is the last lesson.
            return CompletePhaseAfter(kWallSeconds);
        case Phase::Start30SGame: return SetUpTimedMatch();
        case Phase::Show30SGameover: return HoldResult();
        case Phase::Wait30SShowGoHome:
            // Saved before the checkpoint is set, so that the checkpoint does not run ahead of the
            // profile. From here on a restart resumes at ShowGoCareer and skips the way home from
            // the match.
            Profile().Save();
            SetCheckPoint(Phase::ShowGoCareer);
            return CompletePhaseAfter(kResultSeconds);
        case Phase::Show30SGoHome: return ShowWayHome();
        // No timer here: the phase lasts until something outside this script completes it, and
        // taps are stopped meanwhile.
        case Phase::Wait30SGoHome: Menu().panelMain->ActivateHand(false); return Overlay().BlockScreen();
        case Phase::ShowGoCareer: return ShowWayToCareer();
        case Phase::WaitGoCareer: Overlay().BlockScreen(); return CompletePhaseAfter(kCareerOpeningSeconds);
        case Phase::ShowOpenChest: return ShowFirstReward();
        case Phase::WaitShowChest: return Overlay().BlockScreen();
        case Phase::PushBringCard: return ShowChest();
        case Phase::FinishOpenChest:
            ReportFunnelStep(Step::ShowSummary);
            return Overlay().Spotlight(PanelOpenChest::instance->getRewardsButton);
        case Phase::ShowCloseCareer:
            ReportFunnelStep(Step::CloseCareer);
            return Overlay().Spotlight(PanelCareer::instance->closeButton, /*mirrorHand=*/true);
        case Phase::Finish: return Finish();
        default: return;
    }
}

void TutorialManager::SetUpMatchMaking() {
    ReportFunnelStep(Step::Matchmaking);
    Overlay().backVFX->SetActive(true);
    // Tied to the phase: if the match starts within the four seconds, CompletePhase stops the
    // wait, and it can't wipe the next phase's message.
    StartForThisPhase(WaitForResetHelpers());
    Director().SetTimeLeft(kTimedMatchSeconds);
    Menu().panelMain->StartMatch();
    // Over the versus screen, above the footballers' heads, clear of its sign: lower down the greeting would hide
    // their names as they run in.
    Overlay().ShowNotificationClearOf(Tr("Tutorial00"), PanelPrepareMatch::instance->vs);
    // The start of the match ends this phase. SetUpStartMatch takes the handler off again.
    EventsManager::OnStartMatch.Add(this, &TutorialManager::CompletePhase);
}

Routine TutorialManager::WaitForResetHelpers() {
    co_await Seconds(kGreetingSeconds);
    Overlay().ResetHelpers();
}

void TutorialManager::SetUpStartMatch() {
    // CompletePhase moves on from any phase, so a handler left in place would skip one when the
    // timed match or a later one starts.
    EventsManager::OnStartMatch.Remove(this, &TutorialManager::CompletePhase);
    ReportFunnelStep(Step::StartMatch);
    ReportScreenView(SCREENS::Tutorial_Paso1, "Tutorial", "Paso1");
    Say("Tutorial01");
    Overlay().backVFX->SetActive(false);

    // The footballer of the lessons is the player's to keep.
    constexpr auto kCommon = Structs::CardRarity::Common;
    CardPlayer& card = *Profile().cardsManager->GetPlayerCard(Profile().selectedPlayer());
    Log("PLAYER: " + std::to_string(card.idCard));
    card.AddCards(GameInfo().economySettings->GetUpgradeCards(0, kCommon), kCommon);

    // Both stay away while the user learns to walk: ServeBall brings the ball back, and
    // TeachGoalWall the button.
    Ball().EnableBall(false);
    WallButton().SetActive(false);
}

// The four phases share the watch for a lost ball, and differ in how they begin. DoLowShot serves
// no ball, because the user's own shot is already on its way.
void TutorialManager::SetUpBallLesson() {
    if (tutorialPhase == Phase::ShowHighShot) TeachHighShot();
    if (tutorialPhase == Phase::ShowLowShot) TeachLowShot();
    if (tutorialPhase == Phase::DoLowShot) StartForThisPhase(IAForceJump());
    if (tutorialPhase == Phase::IAHighShot) ServeBall(kRivalsBall);
    StartForThisPhase(RepeatLessonIfMissed());
}

// Waits for the ball to come within 1.25 of the rival, sideways: with him at 2.5 he jumps once it
// reaches 1.25. Height doesn't count, and a ball already past him sets the jump off at once. If
// the ball never gets there, the retry stops this wait.
Routine TutorialManager::IAForceJump() {
    while (Director().player2->Position().x - Ball().Position().x > kRivalJumpDistance) co_await NextFrame();
    EventsManager::CastJump(/*isP1=*/false);
}

// The user may not walk in these lessons, so a ball that has got away would never come back.
Routine TutorialManager::RepeatLessonIfMissed() {
    // Fixed for the routine's life, since completing the phase stops it. In the other two phases
    // the user has nothing to shoot, so the count is never reset and works as a plain time limit.
    const bool mayShoot = match::InPhase({Phase::ShowHighShot, Phase::ShowLowShot});
    // Past the four seconds it still waits while the game is not running, so a lesson is not
    // restarted in the middle of a break.
    for (float lost = 0; lost < kMissedSeconds || !Director().IsGameRunning();) {
        co_await NextFrame();
        // Reach has to be lost without a gap: 3.9 seconds away and one frame within reach start
        // the count from 0 again.
        lost = mayShoot && Director().player1->playerBallShots->canReachBall ? 0 : lost + Time::Delta();
    }
    // The rival can't save a shot that was not made, so the user shoots again. A missed IAHighShot
    // keeps its phase and has the rival's ball served anew.
    if (tutorialPhase == Phase::DoLowShot) tutorialPhase = Phase::ShowLowShot;
    if (tutorialPhase == Phase::ShowHighShot) {
        // The high shot is taught with the user at -0.75 and the rival far off at 4; the later
        // lessons have them at -2.5 and 2.5.
        LineUp(kTurnBackMark.x, kOpeningMark);
    } else {
        LineUp(-kCloseMark, kCloseMark);
    }
    // Has to precede CheckPhase, which adds the routines of the new attempt to the same list; the
    // other way round, those would be stopped. It also ends a jump still waiting for the old ball.
    StopPhaseRoutines();
    CheckPhase();
}

void TutorialManager::SetUpTimedMatch() {
    ReportFunnelStep(Step::Start30SMatch);
    Director().SetupGame(/*firstTime=*/true);
    // No power-up fires in this match, so none is held out.
    for (const auto& button : MatchScreen().powerUps) button->SetActive(false);
    PlaySfx(&SoundBank::startWhistle);
    // After SetupGame, so that the 30 seconds hold whatever that sets.
    Director().SetTimeLeft(kTimedMatchSeconds);
    Director().ResumeGame(false, false);
    // Has to stay last: it sets the next phase up from inside this call, and anything after it
    // would run in that phase.
    CompletePhase();
}

}  // namespace kolbrix
