#include "engine/animation/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace kolbrix {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four parabolas, each half as wide as the one before.
float Bounce(float t) {
    constexpr float kSpan = 2.75F;
    const float x = (1 - t) * kSpan;
    const auto arc = [x](float middle, float half) { return half * half - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5F, 0.5F), arc(2.25F, 0.25F), arc(2.625F, 0.125F)});
}

// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 8> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    enum Form { In, Out, InOut, FormCount };
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / FormCount);
    switch (index % FormCount) {
        case In: return in(t);
        case Out: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace kolbrix
