/*
 * Queues contact notices and casts them later, one at a time and in the order they were pushed.
 * Handles are checked again right before each cast, since an earlier listener may have destroyed a
 * collider or body.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace kolbrix {

void ContactQueue::Push(Kind kind, Handle<Collider> receiver, Contact contact) {
    notices_.push_back({kind, receiver, std::move(contact)});
}

void ContactQueue::Deliver() {
    while (delivered_ < notices_.size()) {
        // Moved out and counted before the cast: a listener that pushes may reallocate the vector,
        // and one that delivers empties it and resets the index, after which this loop simply
        // finds nothing left.
        const Notice notice = std::move(notices_[delivered_++]);
        Engine::Survive([&notice] { Tell(notice); });
    }
    notices_.clear();
    delivered_ = 0;
}

void ContactQueue::Tell(const Notice& notice) {
    // Any listener may have destroyed either side. An exit still matters to the survivor; other news is stale.
    const bool isExit = notice.kind == Kind::CollisionExit || notice.kind == Kind::TriggerExit;
    const auto cast = [&](const Event<const Contact&>& event) {
        if (notice.receiver && (isExit || notice.contact.other)) event.Cast(notice.contact);
    };
    const Collider* receiver = notice.receiver.Get();
    if (!receiver) return;
    // Looked up before any cast, because the collider's own listener may destroy the collider.
    const Handle<Body> body = receiver->GetBody();
    switch (notice.kind) {
        case Kind::CollisionEnter:
            cast(receiver->collisionEnter);
            if (body) cast(body->collisionEnter);
            break;
        case Kind::CollisionExit:
            cast(receiver->collisionExit);
            if (body) cast(body->collisionExit);
            break;
        case Kind::TriggerEnter: cast(receiver->triggerEnter); break;
        case Kind::TriggerStay: cast(receiver->triggerStay); break;
        case Kind::TriggerExit: cast(receiver->triggerExit); break;
    }
}

}  // namespace kolbrix
