#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class IABehaviour;

/// Decides when the rival fires its power-ups. It sits beside `IABehaviour`, which consults it while the ball is in
/// play. Nothing in it is reset between matches.
class IAPowerUps : public Component {
public:
    Handle<IABehaviour> iABehaviour;
    float timeCheckChangeStrategy = 0;
    float changeStrategyVariationTime = 0;
    float timeBetweenPowerUps = 0;
    /// Whether it is in the mood, by a coin tossed every few seconds.
    bool usePowerUps = false;
    /// One was fired in the present check, so no other will be.
    bool otherPowerUpUsed = false;

    void OnFixedUpdate();
    void CheckChangeStrategy();
    void CheckPowerUps();

    void CheckGiantBall() const;
    void CheckGiantPlayer() const;
    void CheckGoalWall() const;
    void CheckSmallRival() const;
    void CheckSuperShot() const;
    void UsePowerUp(Structs::PowerUpTypes type) const;
    /// One of the rival's power-ups has really been fired.
    void OnFired();

    // How the play stands, as the rival sees it.
    static bool IsWinningOrTie();
    static bool IsBallInOwnField();
    static bool HasBallBehind();
    static bool IsBallComing();
    static bool IsBallNearShot();
    static bool IsCatchingBall();
    static bool IsBallHigh();
    bool IsAttacking() const;
    bool IsDefending() const;

protected:
    void OnEnable() override;

private:
    /// An easy rival uses nothing but the giant ball.
    bool IsCunning() const;
};

}  // namespace kolbrix
