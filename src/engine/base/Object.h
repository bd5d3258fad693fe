// Objects and the handles by which they refer to one another.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace kolbrix {

using Action = std::function<void()>;

/// Names one object for good: no later object gets the same id. The default names nothing.
class ObjectId {
public:
    constexpr ObjectId() = default;

    bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    friend bool operator==(ObjectId, ObjectId) = default;

private:
    friend class Object;
    static ObjectId Acquire();
    void Release() const;

    static const std::uint32_t* generations_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Anything that can be pointed at by a `Handle` and can own listeners, tweens and routines. Main thread only.
class Object {
public:
    Object() : id_(ObjectId::Acquire()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    ObjectId Id() const { return id_; }
    bool IsAlive() const { return id_.IsAlive(); }

    /// Wraps a callback so that it does nothing once this object is gone: `Open(Guard([this] { Refresh(); }))`.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [id = id_, callback = std::move(callback)](auto&&... arguments) mutable {
            if (id.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Makes every handle read as null while the memory is still there.
    void Retire() { id_.Release(); }

private:
    ObjectId id_;
};

[[noreturn]] void ThrowNullHandle(const std::type_info& pointerType);

/// A reference that owns nothing and reads as null once its object is destroyed. Following a null handle throws, which
/// the frame loop records as a problem. `T` may be forward-declared where the handle is only declared or followed.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), id_(object ? object->Id() : ObjectId()) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return id_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) ThrowNullHandle(typeid(T*));
        return object_;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace kolbrix
