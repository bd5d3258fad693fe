#pragma once

#include "core/avatar/PlayerAnimators.h"

namespace kolbrix {

class PlayerController;

/// The motions of a footballer on the pitch. It sits on the avatar, which the `PlayerController` owns.
class PlayerAnimationController : public PlayerAnimators {
public:
    Handle<PlayerController> playerController;

    void Wait() { Play("Wait"); }
    void Idle() { Play("Idle"); }
    /// In the direction that the footballer faces: negative is backwards.
    void UpdateSpeed(float speed) { SetFloat("SpeedX", speed); }
    void DoJump() { Play("Jump"); }
    void DoFootShot() { Play("FootShot"); }
    void DoHeadShot() { Play("HeadShot"); }

    /// One of several celebrations, or of several sulks. The last two add a voice.
    void ScoreGoal();
    void ReceiveGoal();
    void Win();
    void Lose();

    /// The swing is over: a shot that has not found the ball has missed.
    void EndFootHitBall() const;
    void EndHeadHitBall() const;
    /// Every state starts afresh when played, so there is nothing to reset.
    void ResetAnimator() {}
};

/// Passes the events of the avatar's animations on to its `PlayerAnimationController`.
class PlayerAnimationListener : public Component {
public:
    explicit PlayerAnimationListener(PlayerAnimationController& controller) : playerAnimationController(controller) {}

    Handle<PlayerAnimationController> playerAnimationController;

    void EndFootHitBall() const { playerAnimationController->EndFootHitBall(); }
    void EndHeadHitBall() const { playerAnimationController->EndHeadHitBall(); }

protected:
    void OnEnable() override;

private:
    void OnEvent(std::string_view name);
};

}  // namespace kolbrix
