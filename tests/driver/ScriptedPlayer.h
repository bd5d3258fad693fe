#pragma once

#include <deque>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace kolbrix {

/// Plays the user's side of a match on the keyboard, about as well as somebody who has had the game for a week: it
/// sees the ball a moment late, guesses where it is going, and has to pause between presses. Call `Think` before each
/// frame. It draws on chance of its own, so that it never disturbs the game's.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(std::uint64_t seed) : random_(seed) {}

    void Think();
    void LetGo() { Hold({}); }

private:
    struct Sighting {
        double time;
        Vec2 position;
        Vec2 velocity;
    };

    /// Where it expects the ball to be this many seconds from now.
    Vec2 Expect(float seconds) const;
    void Run(Vec2 self);
    void Act(Vec2 self);
    void Hold(const std::string& key);
    void Press(const std::string& key, double pause);

    Random random_;
    std::deque<Sighting> sightings_;
    std::string held_;
    double nextPress_ = 0;
};

}  // namespace kolbrix
