#pragma once

#include "engine/ui/Pointer.h"

namespace kolbrix {

/// A control that each tap switches on or off. Its look is whatever listens to `onValueChanged`.
class Toggle : public Control {
public:
    /// Cast for every change, by a tap or by `SetOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on) {
        if (std::exchange(on_, on) != on) onValueChanged.Cast(on);
    }

    void OnPointerClick(const Pointer& /*pointer*/) override {
        if (interactable) SetOn(!on_);
    }

private:
    bool on_ = false;
};

}  // namespace kolbrix
