// What a finger does to the interface.
#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// Positions are world points of the camera that shows the pressed node.
struct Pointer {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// Since the last call.
    Vec2 delta{0, 0};
};

/// Makes a component's node stop fingers over its rectangle, a button's also over what its descendants show, and
/// tells it about them. The component returns itself from `AsPointerHandler`; `Control` is one that does.
class PointerHandler {
public:
    /// False for what only stops taps, or is switched off.
    virtual bool Reacts() const { return true; }
    /// True for a button: a tap where something under its node shows on top, a badge or an icon beyond its own
    /// rectangle too, is a tap on it, even where that part is drawn over a neighbour.
    virtual bool TakesTapsOnItsParts() const { return false; }

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// After every down, also when the finger is cancelled or turns into another's drag.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After the up, when the finger left on the node that it pressed and did not drag.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// Asked once the finger has moved some way, from the pressed node upwards; the first to agree gets the drag.
    virtual bool WantsDrag(const Pointer& /*pointer*/) const { return false; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
    /// Offered from the node under the mouse upwards, until one answers true.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    bool Reacts() const override { return interactable; }
    PointerHandler* AsPointerHandler() final { return this; }
};

/// Stops taps, as the shade behind a dialog does.
class TapBlocker : public Control {
public:
    bool Reacts() const override { return false; }
};

/// A bare button, with no look or sound of its own.
class Button : public Control {
public:
    Event<> onClick;

    bool TakesTapsOnItsParts() const override { return true; }
    void OnPointerClick(const Pointer& /*pointer*/) override {
        if (interactable) onClick.Cast();
    }
};

}  // namespace kolbrix
