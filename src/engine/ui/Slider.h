#pragma once

#include "engine/ui/Pointer.h"

namespace kolbrix {

/// A value from 0 at the left of the node to 1 at its right, set by a tap or a drag. Its look is whatever listens to
/// `onValueChanged`.
class Slider : public Control {
public:
    /// Cast for every change, by a finger or by `SetValue`.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer& /*pointer*/) const override { return interactable; }
    void OnDrag(const Pointer& pointer) override;

private:
    float value_ = 0;
};

}  // namespace kolbrix
