#pragma once

#include "engine/render/Camera.h"

namespace kolbrix {

class SpriteRenderer;

/// The match's camera. It keeps both goals in view on any window, and jolts when a goal goes in.
class PitchCamera : public Camera {
public:
    PitchCamera();

    /// The stadium, and a larger, dimmed copy behind it that shows only on a window that the picture cannot fill.
    Handle<SpriteRenderer> stadium;
    Handle<SpriteRenderer> surround;

    void FitToScreen() override;
    void Shake();
    /// Where a point of the pitch is seen, as a world position on the canvas that holds `control`.
    Vec2 ToCanvas(Vec2 point, const Node& control) const;
};

}  // namespace kolbrix
