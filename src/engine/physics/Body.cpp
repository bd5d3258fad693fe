/*
 * Collects forces for the next physics step and smooths the picture between steps. A step records
 * how far it moved the node, and each animation pass then draws the node back by the part of that
 * move still to be covered.
 */
#include "engine/physics/Body.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace kolbrix {

void Body::AddForce(Vec2 force, ForceMode mode) {
    if (!IsRunning() || isKinematic) return;
    if (mode == ForceMode::Impulse) {
        velocity += force / mass;
    } else {
        force_ += force;
    }
}

void Body::SetPosition(Vec2 world) {
    GetNode().SetWorldPosition(world);
    GetNode().drawOffset = {0, 0};
    move_ = {0, 0};
}

void Body::OnEnable() {
    Service<Physics>().Add(*this);
    Listen(Engine::Get().animate, &Body::Interpolate);
}

void Body::OnDisable() {
    Service<Physics>().Remove(*this);
    GetNode().drawOffset = {0, 0};
    move_ = {0, 0};
    force_ = {0, 0};
}

float Body::Lag() {
    return 1 - Clamp01(Engine::Get().clock.StepFraction());
}

void Body::StepTo(Vec2 world) {
    move_ = world - Position();
    GetNode().SetWorldPosition(world);
    // Read back from the node, so that LastMove can compare exactly and notice any later
    // placement.
    steppedTo_ = GetNode().position;
}

void Body::Interpolate() {
    // The draw offset is in the parent's space, so the world move has to be converted.
    const std::optional<Affine> toLocal = GetNode().Parent()->WorldTransform().Inverse();
    GetNode().drawOffset = toLocal.value_or(Affine()).Direction(-LastMove() * Lag());
}

}  // namespace kolbrix
