#include "engine/animation/Curve.h"

#include <algorithm>

#include <glm/gtc/vec1.hpp>
#include <glm/gtx/spline.hpp>

namespace kolbrix {

void Curve::Loop(float duration) {
    const Key first = keys_.front();
    const Key last = keys_.back();
    // Keyed at both ends, a curve may jump at the seam: a somersault ends a full turn from where it began.
    if (last.time - first.time >= duration) return ChooseSlopes();

    keys_.insert(keys_.begin(), Key{.time = last.time - duration, .value = last.value});
    AddKey(first.time + duration, first.value);
    ChooseSlopes();
    keys_.front().slope = keys_[keys_.size() - 2].slope;
    keys_.back().slope = keys_[1].slope;
}

void Curve::Settle(float duration, float rest) {
    if (keys_.front().time > 0) keys_.insert(keys_.begin(), Key{.time = 0, .value = rest});
    if (keys_.back().time < duration) AddKey(duration, rest);
    ChooseSlopes();
}

// The harmonic mean of the neighbouring slopes, and flat at a turning point: a planted foot stays on the ground.
void Curve::ChooseSlopes() {
    const auto slope = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
    for (size_t i = 1; i + 1 < keys_.size(); ++i) {
        const float before = slope(keys_[i - 1], keys_[i]);
        const float after = slope(keys_[i], keys_[i + 1]);
        keys_[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::Sample(float time) const {
    const auto next = std::ranges::find_if(keys_, [time](const Key& key) { return key.time > time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    using glm::vec1;
    return glm::hermite(vec1(from.value), vec1(from.slope * span), vec1(next->value), vec1(next->slope * span),
                        (time - from.time) / span)
        .x;
}

}  // namespace kolbrix
