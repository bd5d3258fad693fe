#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace kolbrix {

/// A radar graph in the largest circle that fits the node's rectangle, filled with `color`.
class PolygonGraph : public Graphic {
public:
    /// One for each corner, from the top clockwise: 0 is the centre and 1 the circle.
    std::vector<float> distances;
    Color outlineColor = kClear;
    float outlineWidth = 0;

    /// The unit vector towards a corner, as for placing its label.
    static Vec2 Direction(int corner, int cornerCount);

    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace kolbrix
