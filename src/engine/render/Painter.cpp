/*
 * Turns sprites and polygons into triangles in pixels and sends them to SDL in few calls. The
 * other drawing methods end in `DrawFan`, which drops what cannot show, finds the texture, and
 * adds points to `points_` and their indices to a batch. `Flush` then sends the batches in order.
 * `Begin` has to come before drawing, because shapes are tested against `target_`, and `points_`
 * must stay intact until the batches that index it are sent.
 */
#include "engine/render/Painter.h"

#include <utility>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/render/SpriteCache.h"

namespace kolbrix {
namespace {

// Textures are premultiplied, which lets a vertex with no alpha add its light under the one blend mode.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    // Red at alpha 0.2 becomes 51, 0, 0 with an alpha byte of 51, or of 0 when additive.
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

// The corners follow one another round the box, which the fan needs, and `RegionOf` relies on the
// second and last being neighbours of the first.
std::array<Vertex, 4> CornersOf(const Rect& place, const Rect& shown, Color color) {
    const auto corner = [&](float x, float y) { return Vertex{place.At({x, y}), shown.At({x, y}), color}; };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Shapes that follow and touch one another, as the letters of a word do, share a box, which keeps the list short.
void Cover(std::vector<Rect>& boxes, const Rect& bounds) {
    // Only the last box is tried. A union may hold space that no shape touches, which can cost a
    // merge in `BatchFor` but cannot upset the drawing order.
    if (!boxes.empty() && boxes.back().Overlaps(bounds)) {
        boxes.back() = Union(boxes.back(), bounds);
    } else {
        boxes.push_back(bounds);
    }
}

constexpr Rect kWhole{{0, 0}, {1, 1}};

}  // namespace

void Painter::Draw(Sprite sprite, const Affine& local, Color color, Blend blend) {
    if (!sprite) return;
    // Only the ink is drawn, shifted so that the pivot is at the origin before `local` applies.
    auto corners = CornersOf({sprite->ink.min - sprite->pivot, sprite->ink.max - sprite->pivot}, kWhole, color);
    for (Vertex& corner : corners) corner.position = local * corner.position;
    DrawFan(sprite, corners, blend);
}

void Painter::Draw(Sprite sprite, const Rect& box, Color color, Blend blend) {
    DrawPart(sprite, box, kWhole, color, blend);
}

void Painter::DrawPart(Sprite sprite, const Rect& box, const Rect& part, Color color, Blend blend) {
    if (!sprite) return;
    // Ink from 20 to 80 in a sprite 100 wide is 0.2 to 0.8 of it. A part from 0 to 0.5 leaves 0.2
    // to 0.5 to be seen, which is 0 to 0.5 of the ink in `shown`.
    const Rect ink{sprite->ink.min / sprite->size, sprite->ink.max / sprite->size};
    const Rect seen = ink.Intersection(part);
    if (seen.Size().x <= 0 || seen.Size().y <= 0) return;
    const Rect shown{(seen.min - ink.min) / ink.Size(), (seen.max - ink.min) / ink.Size()};
    DrawFan(sprite, CornersOf({box.At(seen.min), box.At(seen.max)}, shown, color), blend);
}

void Painter::DrawQuad(Sprite sprite, const std::array<Vertex, 4>& corners, Blend blend) {
    DrawFan(sprite, corners, blend);
}

void Painter::Begin(Vec2 targetSize) {
    target_ = {{0, 0}, targetSize};
    drawCalls = 0;
}

TextureRegion Painter::RegionOf(const SpriteData& sprite, std::span<const Vertex> corners) {
    if (sprite.source.file.empty()) return sprite.region;
    // The pieces of a sliced sprite are stretched each in its own way, but must all come from one copy.
    if (sprite.IsSliced()) return sprites_.Locate(sprite, PixelScale() * sprite.size.x / sprite.source.pixelSize.x);
    // Pixels per texel along one edge from the first corner: 100 texels drawn over 50 pixels give
    // 0.5. An edge without texels gives 0, so the other one decides.
    const auto scaleTowards = [&](const Vertex& other) {
        const float texels = glm::length((other.at - corners.front().at) * sprite.source.pixelSize);
        return texels > 0 ? glm::length(toPixels.Direction(other.position - corners.front().position)) / texels : 0;
    };
    return sprites_.Locate(sprite, std::max(scaleTowards(corners[1]), scaleTowards(corners.back())));
}

// True when the shape is an upright rectangle of full alpha that covers the target. The mask
// counts too, since a backdrop covers only what its mask lets through. An additive shape has an
// alpha byte of 0 and so does not pass.
bool Painter::HidesAll(std::span<const Point> shape, const Rect& bounds) const {
    constexpr float kSlack = 0.5F;
    const auto isSolidCorner = [&bounds](const Point& point) {
        const Vec2 at = point.position;
        // Exact comparison works because `bounds` was built from these same positions.
        return point.color[3] == 0xFF && (at.x == bounds.min.x || at.x == bounds.max.x) &&
               (at.y == bounds.min.y || at.y == bounds.max.y);
    };
    const Rect covered = clip_ ? clip_->Intersection(bounds) : bounds;
    return shape.size() == 4 && covered.Contains(target_.min + kSlack) && covered.Contains(target_.max - kSlack) &&
           std::ranges::all_of(shape, isSolidCorner);
}

void Painter::DrawFan(Sprite sprite, std::span<const Vertex> corners, Blend blend) {
    if (!sprite || corners.size() < 3) return;
    const Vec2 start = toPixels * corners.front().position;
    Rect bounds{start, start};
    for (const Vertex& corner : corners)
        bounds = Union(bounds, {toPixels * corner.position, toPixels * corner.position});
    // Tested before the lookup, so a shape that cannot show asks the cache for nothing.
    if (!clip_.value_or(target_).Overlaps(bounds)) return;

    // Before any point is added: making room in the cache draws all that is waiting.
    const TextureRegion region = RegionOf(*sprite, corners);
    const int first = static_cast<int>(points_.size());
    const Vec2 textureSize = region.texture ? region.texture->size : Vec2(1, 1);
    for (const Vertex& corner : corners) {
        // `at` counts from the bottom and the region's pixels from the top, hence the flip.
        const Vec2 texel = region.pixels.At({corner.at.x, 1 - corner.at.y});
        points_.push_back({toPixels * corner.position, Premultiplied(corner.color * tint, blend), texel / textureSize});
    }
    // A screen with a backdrop of its own makes drawing those under it a waste.
    if (sprite->source.opaque && HidesAll(std::span(points_).last(corners.size()), bounds)) batchCount_ = 0;

    // Dropping the earlier batches left their points in place, so `first` is still right.
    Batch& batch = BatchFor(region.texture, bounds);
    // Only the part inside the mask counts, so what is hidden does not block later merges.
    Cover(batch.covered, clip_ ? clip_->Intersection(bounds) : bounds);
    // Corners a, b, c, d become the triangles a b c and a c d.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

Painter::Batch& Painter::BatchFor(const Texture* texture, const Rect& bounds) {
    // A shape wholly inside its mask needs none, and so can share a call with those outside.
    const bool isCut = clip_ && !(clip_->Contains(bounds.min) && clip_->Contains(bounds.max));
    const std::optional<Rect> clip = isCut ? clip_ : std::nullopt;
    // Goes back from the newest batch. Joining an older one draws the shape beneath all that came
    // after it, so the search ends at the first batch it touches. A match is tried before the
    // overlap, because within one batch later triangles still land on top.
    for (std::size_t i = batchCount_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture && (batch.clip == clip || batch.clip == clip_)) return batch;
        if (std::ranges::any_of(batch.covered, [&bounds](const Rect& box) { return box.Overlaps(bounds); })) break;
    }
    // Growing the list moves the batches, so a returned reference holds only until the next call.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.clip = clip;
    batch.indices.clear();
    batch.covered.clear();
    return batch;
}

void Painter::Send(const Batch& batch) {
    // Points are passed to SDL as they lie in memory, so the fields must keep the order of
    // `SDL_Vertex` as well as its size.
    static_assert(sizeof(Point) == sizeof(SDL_Vertex));
    const Rect area = batch.clip.value_or(Rect());
    const SDL_Rect clip{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                        RoundToInt(area.Size().y)};
    SDL_RenderSetClipRect(renderer_, batch.clip ? &clip : nullptr);
    // SDL checks every vertex that it is shown, so it is shown only this batch's own.
    gathered_.clear();
    // Without an index list SDL takes every three vertices as a triangle, so a quad's four points
    // are written out as six.
    for (const int index : batch.indices) gathered_.push_back(points_[static_cast<std::size_t>(index)]);
    SDL_RenderGeometry(renderer_, batch.texture ? batch.texture->uploaded : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(gathered_.data()), static_cast<int>(gathered_.size()),
                       nullptr, 0);
    ++drawCalls;
}

void Painter::Discard() {
    batchCount_ = 0;
    points_.clear();
}

void Painter::Flush() {
    for (const Batch& batch : std::span(batches_).first(std::exchange(batchCount_, 0))) Send(batch);
    // SDL keeps its clip between calls, and the last batch's would cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    points_.clear();
}

}  // namespace kolbrix
