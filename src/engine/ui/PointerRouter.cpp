/*
 * Follows each finger from landing to lifting and tells the handlers on the nodes about it. Route
 * opens an entry in presses_ through Begin, updates it through Move and takes it out for End. An
 * entry starts as a possible tap on one node and turns into a drag once the finger has gone far
 * enough and a handler there or above wants it. Wheel turns need no entry and are offered directly
 * from the node under the mouse upwards.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"

namespace kolbrix {
namespace {

/// How far a finger moves before it drags, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.018F;

/// The first running handler on a node that `accepts`.
template <class Test>
Component* FindHandler(const Node& node, Test accepts) {
    // By index: a handler may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        PointerHandler* handler = component.IsRunning() ? component.AsPointerHandler() : nullptr;
        if (handler && accepts(*handler)) return &component;
    }
    return nullptr;
}

template <class Test>
Component* FindHandlerUpwards(const Node* node, Test accepts) {
    for (; node; node = node->Parent()) {
        if (Component* found = FindHandler(*node, accepts)) return found;
    }
    return nullptr;
}

void Tell(const Handle<Node>& node, void (PointerHandler::*call)(const Pointer&), const Pointer& pointer) {
    if (!node) return;
    // Answering false keeps the search going, so each running handler on the node is called, not
    // just the first.
    FindHandler(*node, [&](PointerHandler& handler) {
        (handler.*call)(pointer);
        return false;
    });
}

const Placement* HitAt(Vec2 screenPoint) {
    return Stage::HitTest(Service<Stage>().Collect(), screenPoint);
}

}  // namespace

PointerRouter::PointerRouter() {
    Input::Get().touched.Add(this, &PointerRouter::Route);
    Input::Get().wheelTurned.Add(this, &PointerRouter::Turn);
}

bool PointerRouter::Reacts(const Placement& placement) {
    return placement.interactable && FindHandler(*placement.node, [](auto& handler) { return handler.Reacts(); });
}

void PointerRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    const auto found = presses_.find(touch.fingerId);
    // A finger that landed on nothing has no entry, and the rest of its touch is ignored.
    if (found == presses_.end()) return;
    // A lifted finger is moved first, so its last position counts. A cancelled one keeps the
    // position it had.
    if (touch.phase != TouchPhase::Canceled) Move(found->second, touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        End(presses_.extract(found).mapped(), touch);
}

void PointerRouter::Begin(const Touch& touch) {
    const Placement* hit = HitAt(touch.position);
    // A node that is not interactable counts as nothing, yet the cast still lets a text field know
    // that it was left.
    if (!hit || !hit->interactable) return pressed.Cast(nullptr);
    const Vec2 world = hit->camera->ScreenToWorld(touch.position);
    // The camera is kept for the whole press, so later positions stay in the same world space
    // wherever the finger goes.
    const Press press{hit->node, hit->camera, {}, touch.position, {touch.fingerId, world, world}};
    presses_[touch.fingerId] = press;
    pressed.Cast(press.node.Get());
    Tell(press.node, &PointerHandler::OnPointerDown, press.pointer);
}

void PointerRouter::Move(Press& press, const Touch& touch) {
    if (!press.camera) return;
    Pointer& pointer = press.pointer;
    const Vec2 world = press.camera->ScreenToWorld(touch.position);
    // The exchange hands back the old position: going from 4 to 7 gives a delta of 3.
    pointer.delta = world - std::exchange(pointer.position, world);

    // Measured in a straight line from the start, not along the path: 18 on a screen 1000 high.
    const bool movedAway = glm::distance(touch.position, press.screenStart) > kDragThreshold * Screen::Get().Size().y;
    if (!press.dragger && movedAway) {
        press.dragger = FindHandlerUpwards(press.node.Get(), [&](auto& handler) { return handler.WantsDrag(pointer); });
        // Nobody wants the drag yet. The press stays a possible tap, and the handlers are asked
        // again at the next move.
        if (!press.dragger) return;
        // Emptying the node here means that End can no longer make a click of this press, and that
        // the node hears the up just once.
        Tell(std::exchange(press.node, nullptr), &PointerHandler::OnPointerUp, pointer);
        // Checked again, because a handler told of the up may have destroyed the dragger.
        if (press.dragger) press.dragger->AsPointerHandler()->OnBeginDrag(pointer);
    }
    if (press.dragger && press.dragger->IsRunning()) press.dragger->AsPointerHandler()->OnDrag(pointer);
}

void PointerRouter::End(const Press& press, const Touch& touch) {
    if (press.dragger) return press.dragger->AsPointerHandler()->OnEndDrag(press.pointer);
    const Placement* hit = touch.phase == TouchPhase::Ended ? HitAt(touch.position) : nullptr;
    // Settled before the up is told, since a handler may change the scene. The finger must lift
    // over the node it pressed; a cancelled touch has no hit and so never clicks.
    const bool clicked = hit && hit->interactable && hit->node == press.node.Get();
    Tell(press.node, &PointerHandler::OnPointerUp, press.pointer);
    if (clicked) Tell(press.node, &PointerHandler::OnPointerClick, press.pointer);
}

void PointerRouter::Turn(const Wheel& wheel) {
    const Placement* hit = HitAt(wheel.position);
    // A handler that answers false passes the turn on to its ancestors.
    if (hit && hit->interactable)
        FindHandlerUpwards(hit->node, [&](auto& handler) { return handler.OnWheel(wheel.amount); });
}

}  // namespace kolbrix
