// Where a widget goes in its parent, in the units of the 1920x1080 interface.
#pragma once

#include "engine/scene/Node.h"

namespace kolbrix {

struct Box {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 position{0, 0};
    Vec2 size{0, 0};

    void ApplyTo(Node& node) const {
        node.anchorMin = anchorMin;
        node.anchorMax = anchorMax;
        node.position = position;
        node.size = size;
    }
};

/// In all of these (x, y) is the *centre* of the box, from the named point of the parent, x right and y up:
/// `at::TopRight(-80, -70, 96, 96)`.
namespace at {

inline Box Point(Vec2 anchor, float x, float y, float width, float height) {
    return {anchor, anchor, {x, y}, {width, height}};
}
// clang-format off
inline Box Center(float x, float y, float width, float height) { return Point({0.5F, 0.5F}, x, y, width, height); }
inline Box Top(float x, float y, float width, float height) { return Point({0.5F, 1}, x, y, width, height); }
inline Box Bottom(float x, float y, float width, float height) { return Point({0.5F, 0}, x, y, width, height); }
inline Box Left(float x, float y, float width, float height) { return Point({0, 0.5F}, x, y, width, height); }
inline Box Right(float x, float y, float width, float height) { return Point({1, 0.5F}, x, y, width, height); }
inline Box TopLeft(float x, float y, float width, float height) { return Point({0, 1}, x, y, width, height); }
inline Box TopRight(float x, float y, float width, float height) { return Point({1, 1}, x, y, width, height); }
inline Box BottomLeft(float x, float y, float width, float height) { return Point({0, 0}, x, y, width, height); }
inline Box BottomRight(float x, float y, float width, float height) { return Point({1, 0}, x, y, width, height); }
// clang-format on

/// The whole parent, less margins.
inline Box Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
inline Box Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// The parent's whole width less a margin either side, with its centre `y` from the top or the bottom.
inline Box TopBand(float y, float height, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, y}, {-2 * margin, height}};
}
inline Box BottomBand(float y, float height, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, y}, {-2 * margin, height}};
}

/// For the child of a layout group, which places it.
inline Box Size(float width, float height) {
    return Center(0, 0, width, height);
}

}  // namespace at
}  // namespace kolbrix
