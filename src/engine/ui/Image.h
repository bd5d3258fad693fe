#pragma once

#include "engine/render/Graphic.h"

namespace kolbrix {

/// A sprite in the node's rectangle. One that has slices keeps its corners and stretches between them.
class Image : public Graphic {
public:
    /// How a sprite without slices takes a rectangle of another shape. `Cover` crops it.
    enum class Fit { Contain, Stretch, Cover };
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Sprite shown = {}) : sprite(shown) {}

    Sprite sprite;
    Fit fit = Fit::Contain;
    Fill fill = Fill::Horizontal;
    /// How much is shown, 0 to 1. A sliced sprite grows shorter instead, so a bar keeps its round end.
    float fillAmount = 1;
    /// Scales the corners of a sliced sprite.
    float sliceScale = 1;
    bool additive = false;

    /// By atlas name or resource path; the empty name shows nothing.
    void SetSprite(std::string_view name) { sprite = name.empty() ? Sprite() : Sprite::Load(name); }

    void Draw(Painter& painter, const Rect& rect) override;
    /// Where the sprite has ink: a face drawn in a box far larger than itself takes only its own part of the box.
    std::optional<Rect> Painted(const Rect& rect) const override;

private:
    void DrawSliced(Painter& painter, Rect rect) const;
    void DrawRadial(Painter& painter, const Rect& box) const;
};

}  // namespace kolbrix
