#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace kolbrix {

enum class ForceMode { Force, Impulse };

/// Has physics move its node, in metres and without turning it. The colliders on the node and below it give the body
/// its shape. The fields may be changed at any time, also from a contact's listener, and hold from the next step.
///
/// The node's position is always the true one. Only the picture is drawn between the last two steps.
class Body : public Component {
public:
    Vec2 velocity{0, 0};
    float mass = 1;
    float gravityScale = 1;
    float damping = 0;
    /// Moves by its velocity alone: gravity, forces and other bodies do not push it.
    bool isKinematic = false;

    /// Both are ignored by a body that is disabled or kinematic. An impulse changes `velocity` at once; a force acts
    /// during the next step.
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

    Vec2 Position() const { return GetNode().WorldPosition(); }
    /// Jumps there: nothing is drawn or triggered on the way. Setting the node's position does the same.
    void SetPosition(Vec2 world);
    /// Where it is seen in this frame, for what must stay with the picture, such as a shadow.
    Vec2 DrawnPosition() const { return Position() - LastMove() * Lag(); }

    /// Cast for each of its colliders, after the collider's own event.
    Event<const Contact&> collisionEnter;
    Event<const Contact&> collisionExit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Triggers;

    /// The share of the last step that the picture has yet to cover.
    static float Lag();
    /// What the last step moved it by; zero if it has been placed since.
    Vec2 LastMove() const { return GetNode().position == steppedTo_ ? move_ : Vec2(0, 0); }
    void StepTo(Vec2 world);
    void Interpolate();

    Vec2 force_{0, 0};
    Vec2 move_{0, 0};
    Vec2 steppedTo_{0, 0};  ///< The node's `position` as the last step left it.
};

}  // namespace kolbrix
