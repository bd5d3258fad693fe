#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/ui/Pointer.h"

namespace kolbrix {

/// A window on a longer `content` node that a finger drags and flings and the mouse wheel turns. A drag may begin on a
/// button inside; one across the axis is left to the views further out. Made with `Instantiate<ScrollView>(name,
/// axis)`.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    /// Hangs from the left or top edge and is as thick as the view. Give it its length, or a `LayoutGroup` with
    /// `fitContent`; its position is the view's to keep.
    Handle<Node> content;

    void Build(Axis axis);

    /// 0 is the left or the bottom end, 1 the right or the top. Setting clamps, and stops any motion.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// A finger or the wheel interrupts it.
    Tween ScrollTo(float normalizedPosition, float seconds);
    /// Whether the content is longer than the view, so that there is somewhere to scroll to.
    bool Scrolls() const { return Range() > 0; }

    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Offsets and speeds run from the left or top end, in the view's own units.
    virtual float Range() const;
    /// Where the content is drawn to while no finger holds it. With none it coasts.
    virtual std::optional<float> Goal() const;
    virtual void OnRelease(float /*speed*/) {}
    virtual void Advance();

    float ViewLength() const;
    float Offset() const;
    void SetOffset(float offset);
    void StopMotion();

private:
    struct Drag {
        int fingerId = 0;
        /// Where the content would be if its ends did not resist.
        float pull = 0;
    };

    /// A world movement in the view's own space.
    Vec2 ToLocal(Vec2 movement) const;
    float Along(Vec2 localMovement) const;
    float Resisted(float pull) const;
    void MeasureContent() const;
    void CatchIfPressed(Node* pressed);

    Axis axis_ = Axis::Horizontal;
    std::optional<Drag> drag_;
    std::optional<float> wheelGoal_;
    float speed_ = 0;
    Tween scrolling_;
};

}  // namespace kolbrix
