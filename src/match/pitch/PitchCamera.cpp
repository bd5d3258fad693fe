/*
 * Frames the pitch, fills the edges of windows that the stadium picture cannot cover, converts
 * pitch points for the canvas, and shakes the view.
 */
#include "match/pitch/PitchCamera.h"

#include "engine/animation/Tween.h"
#include "engine/render/Graphic.h"
#include "match/pitch/Pitch.h"

namespace kolbrix {

PitchCamera::PitchCamera() {
    center = pitch::kViewCentre;
    leastHalfWidth = pitch::kHalfWidth;
}

void PitchCamera::FitToScreen() {
    if (!stadium->sprite) return;
    // This is the view's size over the picture's on each axis. At 1.2 by 0.9 the picture falls
    // short sideways, so the copy is shown at 1.2 times the size; at 1 or less it is hidden.
    const Vec2 ratio = View().Size() * stadium->unitsPerUnit / stadium->sprite->size;
    const float cover = std::max(ratio.x, ratio.y);
    surround->sprite = stadium->sprite;
    surround->GetNode().scale = Vec2(cover);
    surround->SetEnabled(cover > 1);
}

Vec2 PitchCamera::ToCanvas(Vec2 point, const Node& control) const {
    return control.GetInParents<Camera>()->ScreenToWorld(WorldToScreen(point));
}

void PitchCamera::Shake() {
    constexpr float kSeconds = 0.35F;
    constexpr float kMetres = 0.06F;
    constexpr float kSwings = 4;
    // Four swings die away in a third of a second or so. The offset is zero at both ends, which
    // matches the x of kViewCentre, so the view finishes centred.
    const auto swing = [this](float t) { center.x = kMetres * (1 - t) * std::sin(2 * kPi * kSwings * t); };
    tween::Custom(
        *this, kSeconds, [] {}, swing)
        .SetEase(Ease::Linear);
}

}  // namespace kolbrix
