#pragma once

#include <vector>

#include "engine/physics/Contact.h"

namespace kolbrix {

class Body;
class ContactQueue;

/// Works out who is inside which trigger, by geometry, because a fast ball skips Box2D's sensors. `Physics` owns it.
class Triggers {
public:
    /// Queues what has changed since the last call. With `alongLastStep`, what passed right through a trigger during
    /// the step enters and exits at once.
    void Update(const std::vector<Collider*>& colliders, bool alongLastStep, ContactQueue& queue);

private:
    struct Visit {
        Handle<Collider> trigger;
        Contact visitor;
        bool confirmed = true;
    };

    /// An enabled collider and its body, looked up once for all the pairs it is in.
    struct Party {
        Collider* collider;
        const Body* body;
    };

    void Test(const Party& trigger, const Party& visitor, bool alongLastStep, ContactQueue& queue);

    std::vector<Visit> visits_;
    std::vector<Party> triggers_;
    std::vector<Party> visitors_;
};

}  // namespace kolbrix
