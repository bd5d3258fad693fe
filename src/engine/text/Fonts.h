#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace kolbrix {

KOLBRIX_ENUM(FontWeight, Black, Bold)

/// The typeface: how wide its characters are, and their pictures, each drawn once for each size on screen. An engine
/// service. Widths do not depend on the screen, so a text breaks its lines in the same places on every device.
class Fonts {
public:
    /// Of the type size.
    static constexpr float kCapitalHeight = 0.73F;

    Fonts();
    ~Fonts();

    /// As a fraction of the type size.
    float Advance(FontWeight weight, char32_t character);
    /// Whether every weight has a picture of it. Any other character is drawn as an empty box.
    bool Draws(char32_t character) const;

    /// The whole size at or just above `pixels` that glyphs are drawn at. There are few, so that they are shared.
    static int RasterSize(float pixels);
    /// Its pivot is the pen's place on the baseline, its units are pixels. With `outline` pixels it is the stroke
    /// around the glyph. None for a space. Good until the next call.
    Sprite Glyph(FontWeight weight, char32_t character, int size, int outline);
    /// How many glyphs have been drawn into a texture so far.
    long GlyphsRasterised() const { return glyphsRasterised_; }

private:
    struct Face;
    using GlyphKey = std::tuple<FontWeight, char32_t, int, int>;

    SpriteData Rasterise(const GlyphKey& key);
    void Store(const SDL_Surface& picture, SpriteData& glyph);

    std::array<std::unique_ptr<Face>, 2> faces_;
    std::map<GlyphKey, SpriteData> glyphs_;
    std::deque<Texture> pages_;
    int penX_ = 0;
    int penY_ = 0;
    int shelfHeight_ = 0;
    long glyphsRasterised_ = 0;
};

}  // namespace kolbrix
