/*
 * Queues what is fed between frames and turns it into finger states, held keys and events when
 * Dispatch runs. Each queued happening goes through Take, which either applies a touch or leaves
 * it for the next frame. Key, text and wheel events go out while the queue is worked through,
 * touch events after it.
 */
#include "engine/input/Input.h"

#include <SDL_keyboard.h>

#include "engine/Engine.h"

namespace kolbrix {
namespace {

bool HasLeft(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input() {
    Engine::Get().input.Add(this, &Input::Dispatch);
}

Input& Input::Get() {
    return Service<Input>();
}

std::string Input::KeyName(const std::string& name) {
    return SDL_GetScancodeName(SDL_GetScancodeFromName(name.c_str()));
}

void Input::ReleaseAll() {
    // What is still queued counts as held too; letting go of something that is not held does nothing.
    std::vector<Happening> held(queue_.begin(), queue_.end());
    // Held fingers and keys are copied behind the queued ones, since Feed appends to the queue
    // while the loop runs.
    held.insert(held.end(), touches_.begin(), touches_.end());
    for (const std::string& name : heldKeys_) held.emplace_back(KeyPress{name});
    for (const Happening& happening : held) {
        if (const auto* touch = std::get_if<Touch>(&happening))
            Feed(Touch{touch->fingerId, TouchPhase::Canceled, touch->position});
        if (const auto* key = std::get_if<KeyPress>(&happening)) Feed(KeyPress{key->name, false});
    }
}

bool Input::Take(const Touch& touch) {
    const auto known = std::ranges::find(touches_, touch.fingerId, &Touch::fingerId);
    if (known == touches_.end()) {
        if (touch.phase == TouchPhase::Began) touches_.push_back(touch);
        return true;
    }
    // A finger that began or left in this frame keeps that phase until the next, so a tap fed at
    // once shows Began now and Ended a frame later.
    if (known->phase == TouchPhase::Began || HasLeft(*known)) return false;
    if (touch.phase == TouchPhase::Began) {
        // Its last touch never ended.
        known->phase = TouchPhase::Canceled;
        // The new Began waits, so that the cancel is seen first.
        return false;
    }
    *known = touch;
    // Several moves in one frame overwrite each other, and only the last is reported.
    return true;
}

void Input::Take(const KeyPress& key) {
    const bool changed = key.down ? heldKeys_.insert(key.name).second : heldKeys_.erase(key.name) > 0;
    // A press of a key already held is cast as a repeat; a release of one not held is silent.
    if (changed || key.down) keyPressed.Cast({key.name, key.down, !changed});
}

void Input::Dispatch() {
    // Fingers that left stayed in the list for one frame and go now.
    std::erase_if(touches_, HasLeft);
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

    // Only the finger that has to wait is held back, so that another's press is not late for it.
    std::set<int> waitingFingers;
    for (const Happening& happening : std::exchange(queue_, {})) {
        const auto* touch = std::get_if<Touch>(&happening);
        // Once one touch waits, the finger's later ones wait behind it, which keeps their order.
        if (touch && (waitingFingers.contains(touch->fingerId) || !Take(*touch))) {
            waitingFingers.insert(touch->fingerId);
            queue_.push_back(happening);
        }
        Engine::Survive([&] {
            if (const auto* key = std::get_if<KeyPress>(&happening)) Take(*key);
            if (const auto* text = std::get_if<std::string>(&happening)) textTyped.Cast(*text);
            if (const auto* wheel = std::get_if<Wheel>(&happening)) wheelTurned.Cast(*wheel);
        });
    }
    for (const Touch& touch : touches_) Engine::Survive([&] { touched.Cast(touch); });
}

}  // namespace kolbrix
