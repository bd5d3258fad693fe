/*
 * Keeps the list of factors and sets the node's scale from it, gradually when a factor is added
 * and at once otherwise.
 */
#include "match/pitch/Resizer.h"

namespace kolbrix {

void Resizer::SetNormalScale(Vec2 scale) {
    normalScale_ = scale;
    Snap();
}

void Resizer::AddFactor(float factor) {
    constexpr float kChangeSeconds = 0.15F;
    factors_.push_back(factor);
    change_.Kill();
    change_ = tween::Scale(*this, Wanted(), kChangeSeconds);
}

void Resizer::RemoveFactor(float factor) {
    // Just one match is erased, so two equal factors need two removals; an unknown factor leaves
    // the list as it was.
    if (const auto found = std::ranges::find(factors_, factor); found != factors_.end()) factors_.erase(found);
    Snap();
}

Vec2 Resizer::Wanted() const {
    Vec2 scale = normalScale_;
    for (const float factor : factors_) scale *= factor;
    return scale;
}

void Resizer::Snap() {
    change_.Kill();
    GetNode().scale = Wanted();
}

}  // namespace kolbrix
