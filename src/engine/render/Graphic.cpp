/*
 * Draws a sprite scaled down so that `unitsPerUnit` of its units span one of the node's.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Painter.h"

namespace kolbrix {

void SpriteRenderer::Draw(Painter& painter, const Rect& /*rect*/) {
    const Affine shrink = Affine::From({0, 0}, 0, Vec2(1 / unitsPerUnit));
    painter.Draw(sprite, shrink, color, additive ? Blend::Additive : Blend::Normal);
}

}  // namespace kolbrix
