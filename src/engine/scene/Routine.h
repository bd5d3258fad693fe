// Routines: steps spread over frames, written as coroutines and started with `Component::StartRoutine`.
//
// Take arguments by value. With g++ 12, never make a lambda that captures a string or a shared pointer, nor an
// aggregate that holds one, inside a `co_await` expression: name it first. Never make a capturing lambda the coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Object.h"

namespace kolbrix {

/// What a suspended routine waits for. Every wait lasts at least until the next frame, except `EndOfFrame`.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    explicit Wait(Kind waitKind = Kind::GameTime, float waitSeconds = 0) : kind(waitKind), seconds(waitSeconds) {}

    Kind kind;
    float seconds;
};

inline Wait NextFrame() {
    return Wait();
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// A coroutine that has not begun. Start it, or `co_await` it from another routine to run it to its end. A routine
/// that is a member function of an `Object` also ends with that object, whoever hosts it, so `this` never dangles.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        // Keep this very form: g++ 12 passes over `const Object&` and `Self&&` here without a word.
        template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
        explicit promise_type(Self& self, Rest&... /*rest*/) : subject(self.Id()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::exchange(routine.frame_, nullptr);
            return {};
        }

        ObjectId subject;
        Wait wait;
        Frame inner;  ///< Handed to the scheduler as soon as the routine is suspended.
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Polls once a frame; does not wait at all when the condition already holds.
template <class Condition>
Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame();
}

struct ScheduledTask;

/// A started routine or a pending timed call. Dropping the ticket does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(Handle<ScheduledTask> task) : task_(task) {}

    bool IsRunning() const { return static_cast<bool>(task_); }
    void Stop();

private:
    Handle<ScheduledTask> task_;
};

}  // namespace kolbrix
