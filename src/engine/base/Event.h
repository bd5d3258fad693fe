#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace kolbrix {

/// The part of `Event` that does not depend on its arguments.
class EventBase : public Object {
public:
    /// Takes out every listener of one owner.
    void RemoveAll(const Object* owner);
    void Clear() { listeners_.reset(); }
    std::size_t ListenerCount() const;

protected:
    /// The bytes of a pointer to a member function, by which a listener is found again. Zero for a lambda.
    using MethodKey = std::array<unsigned char, sizeof(void (Object::*)())>;

    struct Listener {
        ObjectId owner;
        MethodKey method{};
        std::shared_ptr<const void> callback;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Append(Listener listener);
    void RemoveLast(ObjectId owner, const MethodKey& method);

    // A list is never changed once built, so a cast can hold on to the one it began with and allocate nothing.
    std::shared_ptr<const std::vector<Listener>> listeners_;

private:
    std::vector<Listener> Living() const;
};

/// An ordered list of listeners. Each belongs to an object and is never called once that object is destroyed. Adding
/// or removing during a cast takes effect with the next cast. An exception ends the cast and reaches the caster.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Object* owner, Callback callback) { Store(owner->Id(), {}, std::move(callback)); }

    template <class Owner, class Base, class... Params>
    void Add(Owner* owner, void (Base::*method)(Params...)) {
        Store(owner->Id(), KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Takes out the last listener with this owner and method, if there is one.
    template <class Base, class... Params>
    void Remove(const Object* owner, void (Base::*method)(Params...)) {
        RemoveLast(owner->Id(), KeyOf(method));
    }

    void Cast(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) (*static_cast<const Callback*>(listener.callback.get()))(args...);
        }
    }

private:
    void Store(ObjectId owner, const MethodKey& method, Callback callback) {
        Append({owner, method, std::make_shared<const Callback>(std::move(callback))});
    }
};

}  // namespace kolbrix
