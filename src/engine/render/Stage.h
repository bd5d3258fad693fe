#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"

namespace kolbrix {

/// Where a node ends up, with all that it inherits from above.
struct Placement {
    Node* node = nullptr;
    const Camera* camera = nullptr;
    Affine world;
    Rect rect;
    Color tint;
    std::optional<Rect> clip;  ///< In world units.
    int sortingOrder = 0;
    bool interactable = true;
    bool takesPointers = true;

    /// The node's rectangle in the world, as far as the masks and the screen let it be seen.
    Rect VisibleBounds() const;
    /// Around what the node's own graphics show, in its own space; none when they show nothing, or it has none.
    std::optional<Rect> Painted() const;
    /// Whether `area`, in the node's own space, holds a point of the screen where the masks let it be seen.
    bool Holds(Vec2 screenPoint, const Rect& area) const;
};

/// Flattens the cameras' trees, once a frame, into one list from back to front, for drawing and for hit tests. An
/// engine service.
class Stage : public Object {
public:
    Stage();

    void AddCamera(Camera& camera);

    /// Lays out and lists every active node now. The list is good until a node is next changed.
    const std::vector<Placement>& Collect();

    /// The topmost node of `placements` with a pointer handler under a screen point, or the button whose part is shown
    /// topmost there; null when there is none. A part takes its button's taps only where it shows something, within
    /// its masks: what the player sees on top is what the finger reaches.
    static const Placement* HitTest(const std::vector<Placement>& placements, Vec2 screenPoint);

    /// Cast at the end of each frame with what is to be seen.
    Event<const std::vector<Placement>&> collected;

private:
    void Visit(Node& node, const Placement& parent);

    std::vector<Handle<Camera>> cameras_;
    std::vector<Placement> placements_;
};

}  // namespace kolbrix
