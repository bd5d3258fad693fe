#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;

namespace kolbrix {

/// Pixels on the graphics card.
struct Texture {
    SDL_Texture* uploaded = nullptr;
    Vec2 size{1, 1};
};

/// A part of a texture, from its top left. No texture is plain white.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect pixels;
};

/// Where the bake put a picture.
struct PictureSource {
    std::string file;
    long offset = 0;
    long length = 0;
    Vec2 pixelSize{1, 1};
    bool opaque = false;
};

/// Lengths are in the units of the drawing's box, from its bottom left corner.
struct SpriteData {
    std::string name;
    /// Baked art has a source, and is read when it is drawn. What is made at run time has a fixed region instead.
    PictureSource source;
    TextureRegion region;
    Vec2 size{1, 1};
    Rect ink{{0, 0}, {1, 1}};  ///< The part of the box that the picture covers.
    Vec2 pivot{0.5F, 0.5F};
    Vec2 sliceLow{0, 0};   ///< Left and bottom borders.
    Vec2 sliceHigh{0, 0};  ///< Right and top borders.
    /// A large picture is also baked at half its pixels, as `<name>@half`, for where it is shown small.
    const SpriteData* half = nullptr;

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

private:
    std::map<std::string, SpriteData, std::less<>> sprites_;
};

}  // namespace kolbrix
