/*
 * Draws a radar polygon from flat-coloured triangles and softens its edges. Draw finds the corners
 * with Direction, lays a wedge from the centre to each edge and then puts the outline on top. The
 * fades and the lines are both made of DrawBand's quads.
 */
#include "engine/ui/PolygonGraph.h"

#include "engine/render/Painter.h"

namespace kolbrix {
namespace {

/// A band beside an edge, from `inner` to `outer` along its outward normal.
void DrawBand(Painter& painter, Vec2 from, Vec2 to, Vec2 inner, Vec2 outer, Color innerColor, Color outerColor) {
    painter.DrawQuad(Sprite::White(), {Vertex{from + inner, {}, innerColor}, Vertex{to + inner, {}, innerColor},
                                       Vertex{to + outer, {}, outerColor}, Vertex{from + outer, {}, outerColor}});
}

// Points outwards only for corners that run clockwise with y upwards: from (0, 1) to (1, 0) it
// gives the direction (1, 1).
Vec2 Outwards(Vec2 from, Vec2 to) {
    return Normalized({from.y - to.y, to.x - from.x});
}

/// Triangles have hard edges, so every edge fades out over one pixel.
void DrawSoftEdge(Painter& painter, Vec2 from, Vec2 to, Vec2 normal, float distance, Color color) {
    // One pixel in the painter's units: half a unit at a scale of 2. The fade lies outside the
    // edge, so the solid shape loses nothing.
    const float pixel = 1 / painter.PixelScale();
    DrawBand(painter, from, to, normal * distance, normal * (distance + pixel), color, color.WithAlpha(0));
}

void DrawLine(Painter& painter, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 normal = Outwards(from, to);
    // A little longer than the edge, which closes the corners.
    const Vec2 overhang = Normalized(to - from) * (width / 3);
    from -= overhang;
    to += overhang;
    // A width of 4 puts 2 on either side of the edge, and each side then gets its own fade.
    DrawBand(painter, from, to, normal * (-width / 2), normal * (width / 2), color, color);
    DrawSoftEdge(painter, from, to, normal, width / 2, color);
    DrawSoftEdge(painter, from, to, -normal, width / 2, color);
}

}  // namespace

Vec2 PolygonGraph::Direction(int corner, int cornerCount) {
    // Corner 0 is straight up. Sine in x makes the corners run clockwise: corner 1 of 4 is (1, 0).
    const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(cornerCount);
    return {std::sin(angle), std::cos(angle)};
}

void PolygonGraph::Draw(Painter& painter, const Rect& rect) {
    const int count = static_cast<int>(distances.size());
    // Fewer than three corners enclose no area, and DrawSoftEdge divides by the scale.
    if (count < 3 || painter.PixelScale() <= 0) return;
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
    const auto corner = [&](int index) {
        // The last edge asks for the corner at count. The remainder brings its distance back to
        // the first, and its angle is a full turn.
        return rect.Center() + Direction(index, count) * radius * Clamp01(distances[index % count]);
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 from = corner(i);
        const Vec2 to = corner(i + 1);
        const std::array wedge = {Vertex{rect.Center(), {}, color}, Vertex{from, {}, color}, Vertex{to, {}, color}};
        painter.DrawFan(Sprite::White(), wedge);
        DrawSoftEdge(painter, from, to, Outwards(from, to), 0, color);
    }
    // In a loop of its own, so that no later wedge covers part of the outline.
    for (int i = 0; i < count && outlineWidth > 0; ++i) {
        DrawLine(painter, corner(i), corner(i + 1), outlineWidth, outlineColor);
    }
}

}  // namespace kolbrix
