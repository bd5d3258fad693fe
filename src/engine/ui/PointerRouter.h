#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/ui/Pointer.h"

namespace kolbrix {

/// Turns each finger's touches into presses, clicks and drags on the node under it. An engine service.
class PointerRouter : public Object {
public:
    PointerRouter();

    /// Whether a tap that reaches this node does anything.
    static bool Reacts(const Placement& placement);

    /// Cast with the node that a finger lands on, or null: how a text field or a list knows it was left.
    Event<Node*> pressed;

private:
    struct Press {
        Handle<Node> node;
        Handle<const Camera> camera;
        Handle<Component> dragger;
        Vec2 screenStart{0, 0};
        Pointer pointer;
    };

    void Route(const Touch& touch);
    void Begin(const Touch& touch);
    static void Move(Press& press, const Touch& touch);
    static void End(const Press& press, const Touch& touch);
    void Turn(const Wheel& wheel);

    std::map<int, Press> presses_;
};

}  // namespace kolbrix
