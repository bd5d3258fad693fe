#include "engine/render/Painter.h"

#include <SDL.h>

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
    if (sprite->texture != texture_) {
        Flush();
        texture_ = sprite->texture;
        if (texture_) Service<Renderer>().Use(*texture_);
    }
    const int first = static_cast<int>(points_.size());
    const Vec2 textureSize = texture_ ? texture_->size : Vec2(1, 1);
    for (const Vertex& corner : corners) {
        const Vec2 texel = sprite->pixels.At({corner.at.x, 1 - corner.at.y});
        points_.push_back({toPixels * corner.position, Premultiplied(corner.color * tint, blend), texel / textureSize});
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Painter::SetClip(const std::optional<Rect>& pixels) {
    if (pixels == clip_) return;
    Flush();
    clip_ = pixels;
    const Rect area = pixels.value_or(Rect());
    const SDL_Rect clip{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                        RoundToInt(area.Size().y)};
    SDL_RenderSetClipRect(renderer_, pixels ? &clip : nullptr);
}

void Painter::Flush() {
    static_assert(sizeof(Point) == sizeof(SDL_Vertex));
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_ ? texture_->uploaded : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(points_.data()), static_cast<int>(points_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls;
    }
    points_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace kolbrix
