#pragma once

#include <vector>

#include "engine/physics/Contact.h"

namespace kolbrix {

/// Holds contacts back until it is safe to tell the game of them. `Physics` owns it.
class ContactQueue {
public:
    enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

    void Push(Kind kind, Handle<Collider> receiver, Contact contact);
    /// In order. A listener may push and deliver too.
    void Deliver();

private:
    struct Notice {
        Kind kind;
        Handle<Collider> receiver;
        Contact contact;
    };

    static void Tell(const Notice& notice);

    std::vector<Notice> notices_;
    std::size_t delivered_ = 0;
};

}  // namespace kolbrix
