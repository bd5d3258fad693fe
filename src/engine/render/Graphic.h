#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Painter;

/// A component that is drawn, on the pitch or in the interface alike, when its node lies under a camera.
class Graphic : public Component {
public:
    Color color;

    /// Every frame in which it is visible, drawn or not. `rect` is the node's, in its own space.
    virtual void Prepare(const Rect& /*rect*/) {}
    /// Only when a picture is wanted, which without a window is rarely: nothing that the game reads may change here.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;
    /// Of the node's `rect`, as far as can be told without drawing, the part that shows something; none where it shows
    /// nothing at all.
    virtual std::optional<Rect> Painted(const Rect& rect) const {
        return color.a > 0 ? std::optional(rect) : std::nullopt;
    }

    Graphic* AsGraphic() final { return this; }
};

/// A sprite at its own size, with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    static constexpr float kUnitsPerMetre = 180;

    explicit SpriteRenderer(Sprite shown = {}) : sprite(shown) {}

    Sprite sprite;
    /// The sprite's units in one of the node's: `kUnitsPerMetre` on the pitch, 1 in the interface.
    float unitsPerUnit = kUnitsPerMetre;
    bool additive = false;

    void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace kolbrix
