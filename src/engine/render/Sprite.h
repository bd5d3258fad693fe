#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;

namespace kolbrix {

/// An atlas page or a picture of its own. The renderer reads the file when it is first drawn.
struct Texture {
    std::string file;
    SDL_Texture* uploaded = nullptr;
    Vec2 size{1, 1};
    long lastDrawnInFrame = 0;
};

/// Lengths are in the units of the drawing's box, from its bottom left corner.
struct SpriteData {
    std::string name;
    Texture* texture = nullptr;  ///< Null for plain white.
    Rect pixels;                 ///< In the texture, from its top left.
    Vec2 size{1, 1};
    Rect ink{{0, 0}, {1, 1}};  ///< The part of the box that `pixels` covers.
    Vec2 pivot{0.5F, 0.5F};
    Vec2 sliceLow{0, 0};   ///< Left and bottom borders.
    Vec2 sliceHigh{0, 0};  ///< Right and top borders.

    bool IsSliced() const { return sliceLow != Vec2(0, 0) || sliceHigh != Vec2(0, 0); }
};

/// A drawing, or none. Cheap to copy and good for as long as the engine lives, so keep none in a static.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* data) : data_(data) {}

    /// By atlas name or resource path. A missing one is a problem and draws nothing.
    static Sprite Load(std::string_view name);
    /// For look-ups that may find nothing.
    static Sprite Find(std::string_view name);
    static Sprite White();

    explicit operator bool() const { return data_ != nullptr; }
    const SpriteData* operator->() const { return data_; }
    const SpriteData& operator*() const { return *data_; }
    friend bool operator==(Sprite, Sprite) = default;

private:
    const SpriteData* data_ = nullptr;
};

/// The index of all baked art. An engine service.
class SpriteLibrary {
public:
    SpriteLibrary();

    const SpriteData* Find(std::string_view name) const;
    std::map<std::string, Texture>& Textures() { return textures_; }

private:
    std::map<std::string, Texture> textures_;
    std::map<std::string, SpriteData, std::less<>> sprites_;
};

}  // namespace kolbrix
