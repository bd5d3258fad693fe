#pragma once

#include <vector>

namespace kolbrix {

/// A number that moves smoothly through its keys and never overshoots one. Add the keys in order of time, close the
/// curve once with `Loop` or `Settle`, and only then sample it.
class Curve {
public:
    void AddKey(float time, float value) { keys_.push_back({.time = time, .value = value}); }

    /// Joins the last key to the first key of the next round.
    void Loop(float duration);
    /// Starts and ends at `rest`, unless a key at that end says otherwise.
    void Settle(float duration, float rest);

    /// Outside the keys, the nearest key's value.
    float Sample(float time) const;

private:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    void ChooseSlopes();

    std::vector<Key> keys_;
};

}  // namespace kolbrix
