/*
 * Measures characters and turns them into sprites, keeping both results for later calls. Widths
 * come from a font held at one large size, pictures from a second one that is resized for each new
 * glyph. Such a glyph is rendered in white, cut down to its ink and packed in rows, called
 * shelves, on shared texture pages. When the pages run out, they and the cached glyphs are dropped
 * together, because the glyphs point into the pages.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

constexpr int kMeasuringSize = 256;
constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;
/// Clear pixels around each glyph, for the filtering to fade into.
constexpr int kGutter = 1;

using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

Font Open(FontWeight weight) {
    const std::string path = fmt::format("fonts/{}.otf", NameOf(weight));
    Font font(TTF_OpenFont(Resources::Locate(path).value_or("").c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw FatalError(fmt::format("cannot read the font {}: {}", path, TTF_GetError()));
    // Hinting would fit outlines to whole pixels, and widths would no longer scale evenly with the
    // size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// A copy of just the inked part, with the gutter around it. Null when nothing is inked.
Surface CutOutInk(SDL_Surface& drawn) {
    SDL_Rect ink{};
    for (int y = 0; y < drawn.h; ++y) {
        const auto* row = static_cast<const Uint32*>(drawn.pixels) + static_cast<std::ptrdiff_t>(y) * drawn.pitch / 4;
        for (int x = 0; x < drawn.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if ((row[x] & drawn.format->Amask) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    if (SDL_RectEmpty(&ink)) return nullptr;
    Surface cut = MakeSurface(ink.w + 2 * kGutter, ink.h + 2 * kGutter);
    SDL_Rect inside{kGutter, kGutter, ink.w, ink.h};
    // Blending would mix the ink with the target; this copies its alpha unchanged.
    SDL_SetSurfaceBlendMode(&drawn, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&drawn, &ink, cut.get(), &inside);
    // White ink: every channel of a premultiplied pixel is its alpha.
    for (Uint32& pixel : PixelsOf(*cut)) pixel = ((pixel & cut->format->Amask) >> cut->format->Ashift) * 0x01010101U;
    return cut;
}

}  // namespace

struct Fonts::Face {
    explicit Face(FontWeight weight) : measuring(Open(weight)), drawing(Open(weight)) {}

    // Stays at kMeasuringSize, on which the cached advances rest.
    Font measuring;
    Font drawing;
    std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw FatalError(fmt::format("cannot start the font library: {}", TTF_GetError()));
    // In the order of FontWeight, whose value picks the face.
    faces_ = {std::make_unique<Face>(FontWeight::Black), std::make_unique<Face>(FontWeight::Bold)};
}

Fonts::~Fonts() {
    // Members are destroyed after this body, so the fonts are closed here, while the library still
    // runs.
    faces_ = {};
    TTF_Quit();
}

float Fonts::Advance(FontWeight weight, char32_t character) {
    Face& face = *faces_.at(static_cast<std::size_t>(weight));
    const auto [entry, isNew] = face.advances.try_emplace(character, 0.0F);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // At the measuring size of 256, an advance of 128 pixels is kept as 0.5.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

bool Fonts::Draws(char32_t character) const {
    return std::ranges::all_of(
        faces_, [&](const auto& face) { return TTF_GlyphIsProvided32(face->measuring.get(), character); });
}

int Fonts::RasterSize(float pixels) {
    constexpr float kSizesPerDoubling = 3;
    constexpr float kSmallest = 12;
    constexpr float kLargest = 256;
    // Rounds up to a third of a doubling: 30 pixels is 14.72 steps, so step 15, which is size 32.
    // The clamp leaves fourteen sizes, from 13 to 256.
    const float step = std::ceil(std::log2(std::clamp(pixels, kSmallest, kLargest)) * kSizesPerDoubling);
    return RoundToInt(std::exp2(step / kSizesPerDoubling));
}

Sprite Fonts::Glyph(FontWeight weight, char32_t character, int size, int outline) {
    const GlyphKey key{weight, character, size, outline};
    auto found = glyphs_.find(key);
    // Rasterise may empty glyphs_, so the iterator is taken from emplace afterwards. A glyph
    // without ink is stored too, and is not rendered again.
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Rasterise(key)).first;
    return Sprite(found->second.region.texture ? &found->second : nullptr);
}

SpriteData Fonts::Rasterise(const GlyphKey& key) {
    const auto [weight, character, size, outline] = key;
    TTF_Font* font = faces_.at(static_cast<std::size_t>(weight))->drawing.get();
    // The metrics must be those of the plain glyph, so the outline left by the last call comes off
    // first.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    TTF_SetFontOutline(font, outline);
    const Surface drawn(TTF_RenderGlyph32_Blended(font, character, {0xFF, 0xFF, 0xFF, 0xFF}));
    const Surface picture = drawn ? CutOutInk(*drawn) : nullptr;
    SpriteData glyph;
    if (!picture) return glyph;

    // A stroke spreads evenly, so both forms share the middle of the plain glyph's box.
    glyph.size = {picture->w, picture->h};
    glyph.ink = {{0, 0}, glyph.size};
    // With left 2, right 12, bottom 0 and top 14, the plain picture is 12 by 16 and its pivot (-1,
    // 1). A 3 pixel outline makes that 18 by 22 and (2, 4), which is the same place for the pen.
    glyph.pivot = (glyph.size - Vec2(left + right, bottom + top)) * 0.5F;
    Store(*picture, glyph);
    return glyph;
}

void Fonts::Store(const SDL_Surface& picture, SpriteData& glyph) {
    auto& renderer = Service<Renderer>();
    if (penX_ + picture.w > kPageSide) {
        penX_ = 0;
        penY_ += std::exchange(shelfHeight_, 0);
    }
    if (pages_.empty() || penY_ + picture.h > kPageSide) {
        if (pages_.size() == kMostPages) {
            // Starting afresh bounds the memory; what is on screen comes back as it is drawn.
            for (Texture& page : pages_) renderer.Release(page);
            pages_.clear();
            glyphs_.clear();
        }
        // A deque keeps its elements in place when it grows at the end, so the regions of earlier
        // glyphs still point to their pages.
        pages_.push_back(renderer.CreateTexture(kPageSide, kPageSide));
        penX_ = 0;
        penY_ = 0;
        shelfHeight_ = 0;
    }
    Renderer::Fill(pages_.back(), penX_, penY_, picture);
    glyph.region = {&pages_.back(), {{penX_, penY_}, {penX_ + picture.w, penY_ + picture.h}}};
    penX_ += picture.w;
    shelfHeight_ = std::max(shelfHeight_, picture.h);
    ++glyphsRasterised_;
}

}  // namespace kolbrix
