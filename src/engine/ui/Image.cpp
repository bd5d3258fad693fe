/*
 * Turns a sprite and a rectangle into quads or a triangle fan. Draw sends a sliced sprite to
 * DrawSliced, which cuts it into at most nine patches, and a partly filled radial one to
 * DrawRadial; what remains goes out as one clipped part. Painted fits the box by the same rule as
 * Draw, so a change to the fitting belongs in both. Beyond hiding a sprite at zero, the fill plays
 * no part in Painted's answer.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace kolbrix {
namespace {

Blend BlendOf(const Image& image) {
    return image.additive ? Blend::Additive : Blend::Normal;
}

Rect FittedBox(Vec2 size, const Rect& rect, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4. Contain takes 2 and gives a
    // centred box of 200 by 100; Cover takes 4 and gives 400 by 200, which overhangs until Draw
    // clips it.
    const Vec2 ratio = rect.Size() / size;
    const Vec2 half =
        size * 0.5F * (fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return {rect.Center() - half, rect.Center() + half};
}

void DrawSlice(Painter& painter, const Image& image, const Rect& place, Rect shown, float scale) {
    // A middle squeezed to a sliver would be read from a blurrier mipmap than its neighbours, and show as a seam.
    constexpr float kMostSqueeze = 1.25F;
    // The share of the sprite's width that this place would show at the slice scale, plus a
    // quarter. With scale 1, a sprite 100 wide and a place 10 wide it is 0.125, so a middle of 0.2
    // to 0.8 is trimmed evenly to 0.4375 to 0.5625. Corners already match the scale and stay
    // whole.
    const float widest = place.Size().x * kMostSqueeze / (scale * image.sprite->size.x);
    const float excess = std::max(0.0F, shown.Size().x - widest);
    shown.min.x += excess / 2;
    shown.max.x -= excess / 2;
    const auto corner = [&](float x, float y) { return Vertex{place.At({x, y}), shown.At({x, y}), image.color}; };
    painter.DrawQuad(image.sprite, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, BlendOf(image));
}

}  // namespace

void Image::Draw(Painter& painter, const Rect& rect) {
    // Written as a negation, the fill test turns away NaN too. An empty rectangle has to leave
    // here, before the divisions by the box size.
    if (!sprite || !(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (sprite->IsSliced()) return DrawSliced(painter, rect);

    const Rect box = FittedBox(sprite->size, rect, sprite == Sprite::White() ? Fit::Stretch : fit);
    if (fill == Fill::Radial && fillAmount < 1) return DrawRadial(painter, box);
    // The rectangle in fractions of the box: a Cover box twice as wide as the rectangle gives 0.25
    // to 0.75 in x.
    Rect part{(rect.min - box.min) / box.Size(), (rect.max - box.min) / box.Size()};
    // A radial fill comes this far only when it is full, so treating it as horizontal cuts nothing
    // from the box.
    const int axis = fill == Fill::Vertical ? 1 : 0;
    part.max[axis] = std::min(part.max[axis], fillAmount);
    painter.DrawPart(sprite, box, part, color, BlendOf(*this));
}

std::optional<Rect> Image::Painted(const Rect& rect) const {
    if (!sprite || !(fillAmount > 0) || !(color.a > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return std::nullopt;
    if (sprite->IsSliced()) return rect;
    const Rect box = FittedBox(sprite->size, rect, sprite == Sprite::White() ? Fit::Stretch : fit);
    // Cover's box reaches past the rectangle, hence the intersection.
    return Rect{box.At(sprite->ink.min / sprite->size), box.At(sprite->ink.max / sprite->size)}.Intersection(rect);
}

void Image::DrawSliced(Painter& painter, Rect rect) const {
    const Vec2 borders = sprite->sliceLow + sprite->sliceHigh;
    // A capsule has no upper and lower slices: its ends grow with its height, and so stay round.
    float scale = borders.y > 0 ? std::min(sliceScale, rect.Size().y / borders.y) : rect.Size().y / sprite->size.y;
    // Borders of 40 in a width of 20 bring the scale down to 0.5, so that opposite slices meet and
    // do not overlap.
    if (borders.x > 0) scale = std::min(scale, rect.Size().x / borders.x);
    const int axis = fill == Fill::Vertical ? 1 : 0;
    // Shortened before the slices are placed, but never below both borders: with a width of 200
    // and borders of 40, a fill of 0.5 leaves 100 and a fill of 0.1 leaves 40.
    rect.max[axis] = rect.min[axis] + std::max(rect.Size()[axis] * Clamp01(fillAmount), borders[axis] * scale);

    const std::array<Vec2, 4> edges{rect.min, rect.min + sprite->sliceLow * scale, rect.max - sprite->sliceHigh * scale,
                                    rect.max};
    const std::array<Vec2, 4> cuts{Vec2(0), sprite->sliceLow / sprite->size, 1.0F - sprite->sliceHigh / sprite->size,
                                   Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // A border of zero, or a middle with no room left, makes an empty row or column.
            if (edges.at(x + 1).x <= edges.at(x).x || edges.at(y + 1).y <= edges.at(y).y) continue;
            const Rect place{{edges.at(x).x, edges.at(y).y}, {edges.at(x + 1).x, edges.at(y + 1).y}};
            const Rect shown{{cuts.at(x).x, cuts.at(y).y}, {cuts.at(x + 1).x, cuts.at(y + 1).y}};
            DrawSlice(painter, *this, place, shown, scale);
        }
    }
}

void Image::DrawRadial(Painter& painter, const Rect& box) const {
    constexpr int kEighths = 8;
    const Rect ink{box.At(sprite->ink.min / sprite->size), box.At(sprite->ink.max / sprite->size)};
    // The centre, at most eight eighths and the closing point. That is enough only for a fill
    // below 1, which Draw ensures.
    std::array<Vertex, kEighths + 2> fan;
    std::size_t count = 0;
    const auto add = [&](Vec2 at) { fan.at(count++) = {ink.At(at), at, color}; };
    const auto addOnEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by the larger component pushes the point from a circle out to the square. An
        // eighth of a turn lands exactly on a corner, so straight lines between the eighths follow
        // the outline.
        add(0.5F + direction * 0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    add({0.5F, 0.5F});
    // A fill of 0.3 is 2.4 eighths: points 0, 1 and 2 are added here, and the exact end follows.
    for (int eighth = 0; static_cast<float>(eighth) < fillAmount * kEighths; ++eighth)
        addOnEdge(static_cast<float>(eighth) / kEighths);
    addOnEdge(fillAmount);
    painter.DrawFan(sprite, std::span(fan.data(), count), BlendOf(*this));
}

}  // namespace kolbrix
