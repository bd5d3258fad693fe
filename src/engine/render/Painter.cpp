#include "engine/render/Painter.h"

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace kolbrix {
namespace {

// Textures are premultiplied, which lets a vertex with no alpha add its light under the one blend mode.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

std::array<Vertex, 4> CornersOf(const Rect& place, const Rect& shown, Color color) {
    const auto corner = [&](float x, float y) { return Vertex{place.At({x, y}), shown.At({x, y}), color}; };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Shapes that follow and touch one another, as the letters of a word do, share a box, which keeps the list short.
void Cover(std::vector<Rect>& boxes, const Rect& bounds) {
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
    auto corners = CornersOf({sprite->ink.min - sprite->pivot, sprite->ink.max - sprite->pivot}, kWhole, color);
    for (Vertex& corner : corners) corner.position = local * corner.position;
    DrawFan(sprite, corners, blend);
}

void Painter::Draw(Sprite sprite, const Rect& box, Color color, Blend blend) {
    DrawPart(sprite, box, kWhole, color, blend);
}

void Painter::DrawPart(Sprite sprite, const Rect& box, const Rect& part, Color color, Blend blend) {
    if (!sprite) return;
    const Rect ink{sprite->ink.min / sprite->size, sprite->ink.max / sprite->size};
    const Rect seen = ink.Intersection(part);
    if (seen.Size().x <= 0 || seen.Size().y <= 0) return;
    const Rect shown{(seen.min - ink.min) / ink.Size(), (seen.max - ink.min) / ink.Size()};
    DrawFan(sprite, CornersOf({box.At(seen.min), box.At(seen.max)}, shown, color), blend);
}

void Painter::DrawQuad(Sprite sprite, const std::array<Vertex, 4>& corners, Blend blend) {
    DrawFan(sprite, corners, blend);
}

void Painter::DrawFan(Sprite sprite, std::span<const Vertex> corners, Blend blend) {
    if (!sprite || corners.size() < 3) return;
    Texture* texture = sprite->texture;
    if (texture) Service<Renderer>().Use(*texture);
    const int first = static_cast<int>(points_.size());
    const Vec2 textureSize = texture ? texture->size : Vec2(1, 1);
    const Vec2 start = toPixels * corners.front().position;
    Rect bounds{start, start};
    for (const Vertex& corner : corners) {
        const Vec2 pixel = toPixels * corner.position;
        const Vec2 texel = sprite->pixels.At({corner.at.x, 1 - corner.at.y});
        points_.push_back({pixel, Premultiplied(corner.color * tint, blend), texel / textureSize});
        bounds = Union(bounds, {pixel, pixel});
    }
    if (clip_ && !clip_->Overlaps(bounds)) return;

    Batch& batch = BatchFor(texture, bounds);
    Cover(batch.covered, clip_ ? clip_->Intersection(bounds) : bounds);
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

Painter::Batch& Painter::BatchFor(Texture* texture, const Rect& bounds) {
    // A shape wholly inside its mask needs none, and so can share a call with those outside.
    const bool isCut = clip_ && !(clip_->Contains(bounds.min) && clip_->Contains(bounds.max));
    const std::optional<Rect> clip = isCut ? clip_ : std::nullopt;
    for (std::size_t i = batchCount_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture && (batch.clip == clip || batch.clip == clip_)) return batch;
        if (std::ranges::any_of(batch.covered, [&bounds](const Rect& box) { return box.Overlaps(bounds); })) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.clip = clip;
    batch.indices.clear();
    batch.covered.clear();
    return batch;
}

void Painter::Send(const Batch& batch) {
    static_assert(sizeof(Point) == sizeof(SDL_Vertex));
    const Rect area = batch.clip.value_or(Rect());
    const SDL_Rect clip{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                        RoundToInt(area.Size().y)};
    SDL_RenderSetClipRect(renderer_, batch.clip ? &clip : nullptr);
    // SDL checks every vertex that it is shown, so it is shown only this batch's own.
    gathered_.clear();
    for (const int index : batch.indices) gathered_.push_back(points_[static_cast<std::size_t>(index)]);
    SDL_RenderGeometry(renderer_, batch.texture ? batch.texture->uploaded : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(gathered_.data()), static_cast<int>(gathered_.size()),
                       nullptr, 0);
    ++drawCalls;
}

void Painter::Flush() {
    for (const Batch& batch : std::span(batches_).first(std::exchange(batchCount_, 0))) Send(batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    points_.clear();
}

}  // namespace kolbrix
