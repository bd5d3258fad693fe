// How a footballer meets the ball. Both components belong to a `PlayerController`.
#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class PlayerController;

/// Takes the pace off a ball that hits the footballer, and nudges it away.
class PlayerBallCollisions : public Component {
public:
    Handle<PlayerController> player;

    void ExpelBall() const;

protected:
    void OnEnable() override;

private:
    void OnCollision(const Contact& contact);
};

/// Knows whether the ball is near enough to shoot. Its node lies on the ground where the boot meets the ball.
class PlayerBallShots : public Component {
public:
    void Build(PlayerController& footballer);

    bool canReachBall = false;

    /// Runs after every physics step; call it too when the ball is placed, shown or hidden.
    void Refresh();

protected:
    void OnEnable() override;

private:
    Handle<PlayerController> player_;
};

}  // namespace kolbrix
