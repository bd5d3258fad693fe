// Value animations: `tween::Scale(node, 1.2F, 0.5F).SetEase(Ease::OutBack).OnComplete(this, [this] { Next(); })`.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace kolbrix {

struct TweenState;

enum class Loop { Restart, Yoyo };

/// The ticket of one animation; dropping it does not stop the animation. The animation belongs to its target: it goes
/// on while the target is inactive and ends when it is destroyed. It reads its start value when its delay is over,
/// counts game time and eases `OutQuad`, unless told otherwise. Every call is harmless on a ticket that has run out.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> state) : state_(state) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` plays in all; a yoyo runs every second one backwards.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// A name that several may share, for `tween::KillAll`.
    Tween SetId(std::string_view id) const;
    /// Keeps going in a pause.
    Tween UseRealTime(bool realTime = true) const;
    /// Neither is called once `owner` is destroyed, nor when the animation is killed.
    Tween OnComplete(const Object* owner, Action action) const;
    Tween OnUpdate(const Object* owner, Action action) const;

    bool IsActive() const { return static_cast<bool>(state_); }
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and runs the completion action.
    void Complete() const;
    /// `co_await tween.Finished()` waits until it has completed or was killed.
    Routine Finished() const;

private:
    Handle<TweenState> state_;
};

/// A node, given as itself or as any component on it, by reference or by handle.
class NodeRef {
public:
    NodeRef(Node& node) : node_(&node) {}
    NodeRef(const Component& component) : node_(&component.GetNode()) {}
    template <class T>
    NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

    Node& operator*() const { return *node_; }
    Node* operator->() const { return node_; }

private:
    Node* node_;
};

namespace tween {

/// The general form: `begin` runs once after the delay, then `apply` each frame with the eased progress.
Tween Custom(const Object& target, float seconds, Action begin, std::function<void(float)> apply);

/// Any value, through a getter and a setter.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T to, float seconds) {
    auto from = std::make_shared<T>();
    return Custom(
        target, seconds, [from, get] { *from = get(); },
        [from, set, to](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

/// A field of `target` itself.
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return To<T>(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

/// `Node::position`, the anchored position.
Tween Move(NodeRef node, Vec2 to, float seconds);
Tween MoveX(NodeRef node, float to, float seconds);
Tween MoveY(NodeRef node, float to, float seconds);
Tween MoveWorld(NodeRef node, Vec2 to, float seconds);
Tween MoveWorldX(NodeRef node, float to, float seconds);
Tween MoveWorldY(NodeRef node, float to, float seconds);
Tween Scale(NodeRef node, Vec2 to, float seconds);
Tween Scale(NodeRef node, float to, float seconds);
Tween ScaleX(NodeRef node, float to, float seconds);
Tween ScaleY(NodeRef node, float to, float seconds);
Tween Rotate(NodeRef node, float degrees, float seconds);
Tween Turn(NodeRef node, float degrees, float seconds);
/// A damped swing of the scale around its start, `vibrations` swings a second. `elasticity` is how far the swings go
/// below the start, 0 to 1.
Tween PunchScale(NodeRef node, float amplitude, float seconds, int vibrations = 10, float elasticity = 1);

/// The `color` of an image, a text or the like.
template <class T>
Tween Tint(T& graphic, Color to, float seconds) {
    return Field(graphic, graphic.color, to, seconds);
}

/// The opacity of a canvas group, or of anything with a `color`.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, to, seconds);
    } else {
        return Field(target, target.color.a, to, seconds);
    }
}

void KillAll(std::string_view id);
/// Those whose target is this very object: a node for moves and scales, a component for its colour.
void KillAllOf(const Object& target);

}  // namespace tween
}  // namespace kolbrix
