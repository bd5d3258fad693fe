#pragma once

#include <deque>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace kolbrix {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In pixels from the bottom left.
    Vec2 position{0, 0};
};

struct KeyPress {
    /// The key's place, named as on a US keyboard: "A", "Left", "Space", "Escape", "Backspace", "Return".
    std::string name;
    bool down = true;
    /// The key is being held and the system repeats it.
    bool repeat = false;
};

struct Wheel {
    Vec2 position{0, 0};
    /// Notches; up and right are positive.
    Vec2 amount{0, 0};
};

/// Fingers and keys. An engine service: the window or the driver feeds it, and it tells the game at the start of the
/// next frame. A finger is in one phase a frame, so even the quickest tap is seen to begin before it ends.
class Input : public Object {
public:
    Input();
    static Input& Get();

    /// This frame's, one for each finger that is down or has just left.
    const std::vector<Touch>& Touches() const { return touches_; }
    bool IsKeyDown(const std::string& name) const { return heldKeys_.contains(name); }
    /// The proper spelling of a key's name; empty when there is no such key.
    static std::string KeyName(const std::string& name);

    Event<const Touch&> touched;
    Event<const KeyPress&> keyPressed;
    Event<const std::string&> textTyped;
    Event<const Wheel&> wheelTurned;

    using Happening = std::variant<Touch, KeyPress, std::string, Wheel>;
    void Feed(Happening happening) { queue_.push_back(std::move(happening)); }
    /// Lets go of every key and cancels every finger, as when the window loses the focus.
    void ReleaseAll();

private:
    void Dispatch();
    /// False when the touch has to wait for the next frame.
    bool Take(const Touch& touch);
    void Take(const KeyPress& key);

    std::deque<Happening> queue_;
    std::vector<Touch> touches_;
    std::set<std::string> heldKeys_;
};

}  // namespace kolbrix
