/*
 * Starts value animations and steers them through tickets. Each starter ends in `Custom`, which
 * adds a `TweenState` to the runner; the setters write straight into that shared state and return
 * a copy of the ticket, so that calls can be chained. The runner takes no step in the frame of a
 * tween's birth, so chained settings are in place before the first one.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"
#include "engine/animation/TweenRunner.h"

namespace kolbrix {

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

// A yoyo with an even count ends at its start value: with 2, the last play has index 1 and runs
// backwards, so `Finish` eases 1 - 1 = 0.
Tween Tween::SetLoops(int count, Loop loop) const {
    if (state_) {
        state_->plays = count;
        state_->loop = loop;
    }
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    if (state_) state_->id = id;
    return *this;
}

Tween Tween::UseRealTime(bool realTime) const {
    if (state_) state_->realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(const Object* owner, Action action) const {
    if (state_ && action) state_->onComplete = owner->Guard(std::move(action));
    return *this;
}

Tween Tween::OnUpdate(const Object* owner, Action action) const {
    if (state_ && action) state_->onUpdate = owner->Guard(std::move(action));
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->Retire();
}

void Tween::Complete() const {
    // `Finish` retires the state before its last `apply`, so a `Complete` from within one of its
    // callbacks does not run it a second time.
    if (state_ && state_->CanGoOn()) state_->Finish();
}

Routine Tween::Finished() const {
    // Captures the handle by value, since the ticket itself may be a temporary that is gone while
    // the routine waits.
    return Until([state = state_] { return !state; });
}

namespace tween {
namespace {

Tween MoveWorldAxis(Node& node, int axis, float to, float seconds) {
    // Reads the position anew for each step and replaces one axis, so `MoveWorldX` and
    // `MoveWorldY` can run side by side on a node.
    const auto set = [&node, axis](float value) {
        Vec2 world = node.WorldPosition();
        world[axis] = value;
        node.SetWorldPosition(world);
    };
    return To<float>(
        node, [&node, axis] { return node.WorldPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Custom(const Object& target, float seconds, Action begin, std::function<void(float)> apply) {
    TweenState& state = Service<TweenRunner>().Add(target);
    state.duration = seconds;
    state.begin = std::move(begin);
    state.apply = std::move(apply);
    return Tween(state);
}

Tween Move(NodeRef node, Vec2 to, float seconds) {
    return Field(*node, node->position, to, seconds);
}

Tween MoveX(NodeRef node, float to, float seconds) {
    return Field(*node, node->position.x, to, seconds);
}

Tween MoveY(NodeRef node, float to, float seconds) {
    return Field(*node, node->position.y, to, seconds);
}

Tween MoveWorld(NodeRef node, Vec2 to, float seconds) {
    return To<Vec2>(
        *node, [node] { return node->WorldPosition(); }, [node](Vec2 at) { node->SetWorldPosition(at); }, to, seconds);
}

Tween MoveWorldX(NodeRef node, float to, float seconds) {
    return MoveWorldAxis(*node, 0, to, seconds);
}

Tween MoveWorldY(NodeRef node, float to, float seconds) {
    return MoveWorldAxis(*node, 1, to, seconds);
}

Tween Scale(NodeRef node, Vec2 to, float seconds) {
    return Field(*node, node->scale, to, seconds);
}

Tween Scale(NodeRef node, float to, float seconds) {
    return Scale(node, Vec2(to, to), seconds);
}

Tween ScaleX(NodeRef node, float to, float seconds) {
    return Field(*node, node->scale.x, to, seconds);
}

Tween ScaleY(NodeRef node, float to, float seconds) {
    return Field(*node, node->scale.y, to, seconds);
}

Tween Rotate(NodeRef node, float degrees, float seconds) {
    return Field(*node, node->rotation, degrees, seconds);
}

Tween Turn(NodeRef node, float degrees, float seconds) {
    return Field(*node, node->turn, degrees, seconds);
}

Tween PunchScale(NodeRef node, float amplitude, float seconds, int vibrations, float elasticity) {
    // At least out and back past the start, however short the punch.
    const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrations) * seconds));
    // The first swing peaks at half a swing, where the damping has already begun.
    const float peak = amplitude / (1 - 0.5F / swings);
    // Shared by both closures: `begin` fills it once the delay is over, `apply` adds to it.
    auto start = std::make_shared<Vec2>();
    const auto apply = [=](float t) {
        // With amplitude 0.2 and 5 swings, `peak` is 0.2 / 0.9; at t = 0.1 the sine is 1 and the
        // damping 0.9, which gives 0.2. At t = 1 the damping is 0, so the scale lands on its
        // start.
        const float swing = std::sin(t * swings * kPi) * (1 - t) * peak;
        node->scale = *start + (swing < 0 ? swing * elasticity : swing);
    };
    return Custom(
               *node, seconds, [=] { *start = node->scale; }, apply)
        .SetEase(Ease::Linear);
}

void KillAll(std::string_view id) {
    // `KillIf` only retires the matches and leaves the list to the runner's `Advance`, so a
    // tween's callback may call this while the runner is looping.
    Service<TweenRunner>().KillIf([id](const TweenState& state) { return state.id == id; });
}

void KillAllOf(const Object& target) {
    Service<TweenRunner>().KillIf([&target](const TweenState& state) { return state.target == target.Id(); });
}

}  // namespace tween
}  // namespace kolbrix
