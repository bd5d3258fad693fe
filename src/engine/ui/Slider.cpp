/*
 * Turns the finger's place between the node's left and right edges into a clamped value, cast only
 * when it differs.
 */
#include "engine/ui/Slider.h"

namespace kolbrix {

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, Clamp01(value));
    if (value_ != before) onValueChanged.Cast(value_);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = GetNode().WorldRect();
    if (interactable && track.Size().x > 0) SetValue((pointer.position.x - track.min.x) / track.Size().x);
}

}  // namespace kolbrix
