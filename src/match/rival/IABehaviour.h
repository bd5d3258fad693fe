#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class IAPowerUps;

/// The computer rival, which `GameScene` owns. It plays on the right and only ever presses the same buttons as the
/// user, with one "hand" for running and one for everything else. Nothing in it is reset between matches.
///
/// A ball is *behind* the rival when it lies between the rival and the rival's own goal.
class IABehaviour : public Component {
public:
    void Build();

    Handle<IAPowerUps> iAPowerUps;
    Structs::IA_STATE iaState{};
    /// Seconds since each hand last had to start over.
    float currentTimeLeft = 0;
    float currentTimeRight = 0;
    float changeStrategyVariationTime = 0;
    float timeOffensiveCheckOptimal = 0;
    float timeDefensiveCheckOptimal = 0;
    float timeCheckGoalAlert = 0;
    float timeCheckChangeStrategy = 0;
    Vec2 targetPos{0, 0};
    bool hasToReachPosition = false;
    /// From 0.05 to 1.
    float difficulty = 1;
    /// The ball now coming in has had its jump decided.
    bool jumpChecked = false;

    /// Also shows it on the debug panel.
    void SetDifficulty(float value);
    /// After a goal: leans the difficulty towards a close score, within a bound around the profile's.
    void CheckDifficulty();

    void OnFixedUpdate();
    void CheckChangeStrategy();
    void CheckOptimalAgressivePosition();
    void CheckOptimalDefensivePosition();
    /// The two strategies differ only in where they stand.
    void AgressiveBehaviour();
    void DefensiveBehaviour() { AgressiveBehaviour(); }
    void CheckMovement();
    void CheckShoots();
    void CheckJumps();
    void CheckGoalAlert();

    // Scripts, for the tutorial: stand still, then do one thing or nothing.
    void JumpBehaviour();
    void HighShotBehaviour();
    void LowShotBehaviour();
    void DummyBehaviour() { ResetBehaviour(); }
    void ResetBehaviour();

protected:
    void OnEnable() override;

private:
    void FollowScript();
    void WalkTo(float x);
    bool IsRightHandReady() const;
    /// True once for each time that the ball comes into the window.
    bool EntersJumpWindow(float gap, float near, float far);
    void Jump();
};

}  // namespace kolbrix
