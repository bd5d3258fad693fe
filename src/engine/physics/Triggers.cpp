/*
 * Turns overlaps between trigger colliders and running bodies into enter, stay and exit events. An
 * update sorts the colliders into two lists and tests each trigger against each visitor, while
 * `visits_` remembers from call to call who was inside. A remembered pair that no test confirms
 * gets its exit, after the enters and stays of that call.
 */
#include "engine/physics/Triggers.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactQueue.h"

namespace kolbrix {

using Kind = ContactQueue::Kind;

void Triggers::Update(const std::vector<Collider*>& colliders, bool alongLastStep, ContactQueue& queue) {
    triggers_.clear();
    visitors_.clear();
    for (Collider* collider : colliders) {
        const Body* body = collider->GetBody();
        if (collider->isTrigger) {
            triggers_.push_back({collider, body});
        } else if (body && body->IsRunning()) {
            visitors_.push_back({collider, body});
        }
    }

    // Unconfirmed until a test says otherwise, so a pair whose collider has left the lists exits
    // too.
    for (Visit& visit : visits_) visit.confirmed = false;
    for (const Party& trigger : triggers_) {
        for (const Party& visitor : visitors_) Test(trigger, visitor, alongLastStep, queue);
    }
    for (const Visit& visit : visits_) {
        if (!visit.confirmed) queue.Push(Kind::TriggerExit, visit.trigger, visit.visitor);
    }
    std::erase_if(visits_, [](const Visit& visit) { return !visit.confirmed; });
}

void Triggers::Test(const Party& trigger, const Party& visitor, bool alongLastStep, ContactQueue& queue) {
    Collider& area = *trigger.collider;
    Collider& other = *visitor.collider;
    // Both masks must accept the other's category, and a body does not visit its own trigger.
    if (trigger.body == visitor.body || !(area.mask & other.category) || !(other.mask & area.category)) return;

    const Shape areaShape = area.WorldShape();
    const Shape otherShape = area.AsNoticed(other);
    const bool inside = areaShape.Overlaps(otherShape);
    const auto known = std::ranges::find_if(visits_, [&](const Visit& visit) {
        return visit.trigger.Get() == &area && visit.visitor.other.Get() == &other;
    });
    if (known != visits_.end()) {
        known->confirmed = inside;
        if (inside) queue.Push(Kind::TriggerStay, area, known->visitor);
        return;
    }

    // Motion as seen from the trigger.
    const Vec2 move = visitor.body->LastMove() - (trigger.body ? trigger.body->LastMove() : Vec2(0, 0));
    if (!inside && !(alongLastStep && areaShape.Overlaps(otherShape, move))) return;
    // A pair caught only by the sweep is stored unconfirmed, so `Update` sends its exit in the
    // same call.
    visits_.push_back({area, {other, other.Tag()}, inside});
    queue.Push(Kind::TriggerEnter, area, visits_.back().visitor);
}

}  // namespace kolbrix
