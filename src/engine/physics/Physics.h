#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/Triggers.h"

namespace kolbrix {

/// The engine service that steps all enabled bodies and colliders. The components hold the truth: each step copies
/// them into Box2D and the result back, so the game never touches the simulation while it runs.
class Physics : public Object {
public:
    Physics();
    ~Physics() override;

    Vec2 gravity{0, -9.81F};
    /// The bodies have moved, and nobody has heard of a contact yet: the place to limit a speed or a position.
    Event<> stepped;

    /// Tests all triggers now and casts their events, without waiting for a step. Call it after placing a body.
    void RefreshTriggers();

private:
    friend class Body;
    friend class Collider;
    class World;

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();

    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    ContactQueue contacts_;
    Triggers triggers_;
    std::unique_ptr<World> world_;
};

}  // namespace kolbrix
