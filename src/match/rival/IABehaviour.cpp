/*
 * Plays the rival by casting the same button events that a player would. On each fixed step it
 * advances its timers, perhaps redraws its strategy, and, while the game runs, picks a place to
 * stand, walks there, and considers a shot, a jump and a power-up. The strategy sets only the
 * target position; movement, shots and jumps are common to both. `difficulty` shapes delays,
 * distances and chances, and `CheckDifficulty` shifts it with the score. During lessons a script
 * replaces all of this.
 */
#include "match/rival/IABehaviour.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "match/Match.h"
#include "match/footballers/PlayerBall.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Goal.h"
#include "match/rival/IAPowerUps.h"
#include "match/screens/PanelDebug.h"
#include "match/screens/PanelGame.h"

namespace kolbrix {
namespace {

using match::Ball;
using match::Director;
using match::Phase;
using match::RivalTuning;
using Structs::IA_STATE;

// The side flag that the cast events take first; false means the rival.
constexpr bool kRival = false;
/// How far behind a slow ball it stands to shoot.
constexpr float kShootingGap = 0.4F;
// Out of ten changes of strategy.
constexpr int kAttacksWhenAhead = 2;
constexpr int kAttacksOtherwise = 4;
/// The least skilled rival plays up to this many extra low shots for each high one.
constexpr float kMostExtraLowShots = 5;
constexpr float kAlertStep = 0.5F;

bool Happens(float chance) {
    return Random::Game().Value() <= chance;
}

bool IsBallTooFastToCatch() {
    // Only the sideways speed counts, so a ball dropping steeply can still be catchable.
    return std::abs(Ball().Velocity().x) > match::Tuning().maxSpeedCatchBall;
}

void LetGo() {
    EventsManager::CastMoveRight(kRival, false);
    EventsManager::CastMoveLeft(kRival, false);
}

/// The user's lead at which a rival of this difficulty is content. The harder it is, the more it wants to be ahead.
int AcceptedLead(float difficulty) {
    // A negative result means that the rival wants to lead: at -1 it is content only when one goal
    // ahead.
    const auto& tuning = RivalTuning();
    if (difficulty < tuning.easyIA) return 1;
    if (difficulty < tuning.normalIA) return 0;
    return difficulty < tuning.hardIA ? -1 : -2;
}

}  // namespace

void IABehaviour::Build() {
    iAPowerUps = GetNode().Add<IAPowerUps>();
    // The link back lets the power-up logic read the difficulty, the strategy and the right hand's
    // timer.
    iAPowerUps->iABehaviour = this;
}

void IABehaviour::OnEnable() {
    Listen(EventsManager::OnFixedUpdate, &IABehaviour::OnFixedUpdate);
}

void IABehaviour::OnFixedUpdate() {
    if (match::InLessons()) return FollowScript();
    // These run even while the game is halted, so the strategy can still change then, as its check
    // comes before the return below.
    for (float* timer : {&timeCheckChangeStrategy, &timeOffensiveCheckOptimal, &timeDefensiveCheckOptimal,
                         &timeCheckGoalAlert, &currentTimeLeft, &currentTimeRight}) {
        *timer += Time::kFixedStep;
    }
    const auto& tuning = RivalTuning();
    // With a delay of 5 and a variation of 1, each period lasts between 4 and 6 seconds, drawn
    // anew at every change.
    if (timeCheckChangeStrategy >= tuning.changeStrategyDelay + changeStrategyVariationTime) CheckChangeStrategy();
    if (!Director().IsGameRunning()) return;

    if (iaState == IA_STATE::Defend) {
        if (timeDefensiveCheckOptimal >= tuning.optimalCheckDelay) CheckOptimalDefensivePosition();
        DefensiveBehaviour();
    } else if (iaState == IA_STATE::Attack) {
        if (timeOffensiveCheckOptimal >= tuning.optimalCheckDelay) CheckOptimalAgressivePosition();
        AgressiveBehaviour();
    }
    // Comes after shots and jumps, which zero `currentTimeRight`, so a hand that has just acted
    // must wait before it fires a power-up.
    iAPowerUps->CheckPowerUps();
    if (timeCheckGoalAlert >= tuning.goalAlertCheckDelay) CheckGoalAlert();
}

void IABehaviour::CheckChangeStrategy() {
    const float variation = RivalTuning().changeStrategyDelayVariation;
    changeStrategyVariationTime = Random::Game().Range(-variation, variation);
    timeCheckChangeStrategy = 0;
    const int attacks = Director().score2() > Director().score1() ? kAttacksWhenAhead : kAttacksOtherwise;
    // Until the tutorial is done the result is always to defend, whatever is drawn.
    const bool attack = Random::Game().Range(0, 10) < attacks && Profile().tutorialDone;
    iaState = attack ? IA_STATE::Attack : IA_STATE::Defend;
}

void IABehaviour::CheckOptimalAgressivePosition() {
    const auto& tuning = RivalTuning();
    timeOffensiveCheckOptimal = 0;
    // Extra distance kept from a fast ball, which shrinks with skill: a draw of 2 adds 1 at
    // difficulty 0.5 and nothing at difficulty 1.
    const float timidity = (1 - difficulty) * Random::Game().Range(tuning.minDistanceOptimalAgressivePosition,
                                                                   tuning.maxDistanceOptimalAgressivePosition);
    // The gap is added to the ball's x because the rival's own goal is on the right, so it stands
    // between ball and goal.
    const float gap = IsBallTooFastToCatch() ? timidity + tuning.distancePrepareHitAgressive : kShootingGap;
    WalkTo(Ball().Position().x + gap);
}

void IABehaviour::CheckOptimalDefensivePosition() {
    const auto& tuning = RivalTuning();
    timeDefensiveCheckOptimal = 0;
    if (IsBallTooFastToCatch() || !Profile().tutorialDone) {
        const float goalX = match::Scene().goalP2->GetNode().position.x;
        // Subtracting places it in front of its goal, at a fresh random distance on each check.
        WalkTo(goalX - Random::Game().Range(tuning.downGoalDefenseMinPos, tuning.downGoalDefenseMaxPos));
    } else {
        WalkTo(Ball().Position().x + kShootingGap);
    }
}

void IABehaviour::WalkTo(float x) {
    // Only records the goal of the walk; `CheckMovement` presses the buttons on this and later
    // steps.
    targetPos = {x, 0};
    hasToReachPosition = true;
}

void IABehaviour::AgressiveBehaviour() {
    CheckMovement();
    CheckShoots();
    CheckJumps();
}

void IABehaviour::CheckMovement() {
    const auto& tuning = RivalTuning();
    // The delay grows as skill falls: with limits of 0.1 and 0.5, difficulty 0.75 gives 0.2
    // seconds. Until it has passed, the buttons stay as they are.
    if (currentTimeLeft < Lerp(tuning.humanDelayLeftMin, tuning.humanDelayLeftMax, 1 - difficulty)) return;
    const float x = Director().player2->Position().x;
    // It stops anywhere from `offsetPrepareHit` left of the target up to the target itself. With a
    // target of 3 and an offset of 0.5, it walks left above 3, right below 2.5, and lets go in
    // between. The band keeps it from swinging to and fro around one point.
    if (hasToReachPosition && x > targetPos.x) {
        EventsManager::CastMoveLeft(kRival, true);
    } else if (hasToReachPosition && x < targetPos.x - tuning.offsetPrepareHit) {
        EventsManager::CastMoveRight(kRival, true);
    } else {
        LetGo();
        hasToReachPosition = false;
    }
}

bool IABehaviour::IsRightHandReady() const {
    return currentTimeRight >= Lerp(RivalTuning().humanDelayRightMin, RivalTuning().humanDelayRightMax, 1 - difficulty);
}

void IABehaviour::CheckShoots() {
    if (!IsRightHandReady() || !Director().player2->playerBallShots->canReachBall) return;
    // Shots and jumps share this hand, so either one delays the other.
    currentTimeRight = 0;
    // At difficulty 0.1 this is 0.8 times 5, or 4, so the draw below is from six values and one
    // shot in six is high. From difficulty 0.5 upwards it is 0, and high and low are equally
    // likely.
    const int extraLowShots = std::max(0, RoundToInt((1 - 2 * difficulty) * kMostExtraLowShots));
    if (Random::Game().Range(0, extraLowShots + 2) == 0) {
        EventsManager::CastHighShot(kRival);
    } else {
        EventsManager::CastLowShot(kRival);
    }
}

void IABehaviour::CheckJumps() {
    const auto& tuning = RivalTuning();
    // Positive when the ball is ahead of the rival, negative when it is behind.
    const float gap = Director().player2->Position().x - Ball().Position().x;
    const float height = Ball().Position().y;
    const bool rising = Ball().Velocity().y > 0;

    // Over a low ball behind, to get back between it and the goal.
    if (IsRightHandReady() && gap < 0 && height <= tuning.maxBallHeightJumpBack &&
        Happens(Lerp(tuning.minProbJumpBehind, tuning.maxProbJumpBehind, difficulty))) {
        Jump();
    }

    // Up to a high ball ahead.
    const float near = Lerp(tuning.minDistanceBackJumpXDefense, tuning.maxDistanceBackJumpXDefense, difficulty);
    const float far = Lerp(tuning.minDistanceFrontJumpXDefense, tuning.maxDistanceFrontJumpXDefense, difficulty);
    // Between the two heights a ball counts only while it rises. With limits of 1 and 2, a ball at
    // 1.5 is high on its way up but not on its way down, while one at 2 is high either way.
    const bool high =
        height >= tuning.maxBallHeightJumpDefense || (height >= tuning.minBallHeightJumpDefense && rising);
    if (EntersJumpWindow(gap, near, far) && high &&
        Happens(Lerp(tuning.minProbJumpDefense, tuning.maxProbJumpDefense, 2 * difficulty))) {
        Jump();
    }

    // By mistake, at a low ball ahead.
    const bool low = height < tuning.maxBallHeightJumpDefense || (height < tuning.minBallHeightJumpDefense && !rising);
    // The chance is that of not being fooled: at 0.8 it jumps only if the draw is above 0.8.
    if (EntersJumpWindow(gap, tuning.maxDistanceBackJumpXDefense, tuning.maxDistanceFrontJumpXDefense) && low &&
        !Happens(Lerp(tuning.minProbJumpLowShot, tuning.maxProbJumpLowShot, difficulty))) {
        Jump();
    }
}

bool IABehaviour::EntersJumpWindow(float gap, float near, float far) {
    const bool inside = gap > near && gap <= far;
    // Stores the new state and tests the old one in a single step. For one window, steps outside,
    // inside, inside give false, true, false. The state is written on every call, so the call must
    // stay first in its condition.
    return !std::exchange(jumpChecked, inside) && inside;
}

void IABehaviour::Jump() {
    currentTimeRight = 0;
    EventsManager::CastJump(kRival);
}

void IABehaviour::CheckGoalAlert() {
    timeCheckGoalAlert = 0;
    // Pulls the target left, away from its own goal, by at most 0.3 at difficulty 0.6.
    if (match::Scene().goalP2->alert->IsActive()) targetPos.x -= Random::Game().Range(0.0F, difficulty * kAlertStep);
}

void IABehaviour::SetDifficulty(float value) {
    difficulty = value;
    Director().panelGame->panelDebug->difficultySlider->SetValue(value);
}

void IABehaviour::CheckDifficulty() {
    const auto& tuning = RivalTuning();
    const float base = Profile().difficultyIA();
    // With the user 3 to 1 ahead and an accepted lead of 0, the excess is 2 and the rival gets
    // harder. Only the sign matters, so a large lead changes it by the same step as a small one.
    const int excess = Director().score1() - Director().score2() - AcceptedLead(base);
    if (excess == 0) return SetDifficulty(difficulty);

    const auto bound = [base](float offset) {
        // Keeps the bounds themselves in the valid range: a base of 0.9 with a variation of 0.2
        // allows 0.7 to 1, not 1.1.
        return std::clamp(base + offset, PlayerManager::kLowestDifficulty, 1.0F);
    };
    const float adapted = difficulty + (excess > 0 ? tuning.difficultyVariation : -tuning.difficultyVariation);
    SetDifficulty(std::clamp(adapted, bound(-tuning.maxDifficultyVariation), bound(tuning.maxDifficultyVariation)));
}

void IABehaviour::FollowScript() {
    // Runs on every fixed step of a lesson, so the button is cast again on each step for as long
    // as the phase lasts.
    if (match::InPhase({Phase::IAHighShot})) {
        HighShotBehaviour();
    } else if (match::InPhase({Phase::ShowLowShot})) {
        JumpBehaviour();
    } else {
        ResetBehaviour();
    }
}

void IABehaviour::JumpBehaviour() {
    ResetBehaviour();
    EventsManager::CastJump(kRival);
}

void IABehaviour::HighShotBehaviour() {
    ResetBehaviour();
    EventsManager::CastHighShot(kRival);
}

void IABehaviour::LowShotBehaviour() {
    ResetBehaviour();
    EventsManager::CastLowShot(kRival);
}

void IABehaviour::ResetBehaviour() {
    // Starts the left hand's delay afresh, so the rival doesn't walk off the moment normal play
    // resumes.
    currentTimeLeft = 0;
    LetGo();
}

}  // namespace kolbrix
