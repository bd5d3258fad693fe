/*
 * Sets a string in a node's rectangle, shrinking the type until it fits, and paints it letter by
 * letter. Setters only mark the text as changed; `Refresh` later hands it to `layout_`, which
 * holds the letters and lines, and forgets the fitted box. `Prepare` then fits again if the box is
 * new, and drawing and caret places rest on the line breaks and `fittedSize_` that this leaves. So
 * `Prepare` must come before `Draw`, which refreshes nothing itself.
 */
#include "engine/ui/Text.h"

#include <limits>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/text/Localization.h"

namespace kolbrix {
namespace {

// Gives 0, 0.5 and 1, the share of the spare room that goes before the text. It rests on the order
// of the enum.
float Fraction(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

void Text::SetText(std::string_view text) {
    key_.clear();
    if (text == text_) return;
    text_ = text;
    textChanged_ = true;
}

void Text::SetKey(std::string_view key) {
    const std::string kept(key);  // `key` may be a view of our own
    SetText(Tr(kept));
    // Stored last, because `SetText` clears `key_`.
    key_ = kept;
    languageRevision_ = Localization::Get().Revision();
}

void Text::Refresh() {
    if (!key_.empty() && languageRevision_ != Localization::Get().Revision()) SetKey(key_);
    if (!std::exchange(textChanged_, false) && style == laidOutStyle_) return;
    laidOutStyle_ = style;
    // No real rectangle has this size, so the next `Prepare` must fit again.
    laidOutBox_ = {-1, -1};
    layout_.SetText(ChangeCase(text_, style.letterCase), style.weight, style.colorTags);
}

std::string Text::ShownText() {
    Refresh();
    std::u32string characters;
    for (const TextLayout::Letter& letter : layout_.Letters()) characters += letter.character;
    return EncodeUtf8(characters);
}

Vec2 Text::Extent(float size) const {
    const auto lines = static_cast<float>(layout_.Lines().size());
    // Line spacing counts only between lines: three lines at 1.25 and size 40 are 3.5 * 40 = 140
    // high.
    return Vec2(layout_.Width(), 1 + (lines - 1) * style.lineSpacing) * size;
}

Vec2 Text::BreakAt(float size, float width, bool splitWords) {
    layout_.Break(style.wrap && width > 0 ? width / size : std::numeric_limits<float>::infinity(), splitWords);
    return Extent(size);
}

Vec2 Text::PreferredSize(float width) {
    Refresh();
    // Breaking at full size replaces the fitted lines, so the next `Prepare` has to break them
    // again.
    laidOutBox_ = {-1, -1};
    return BreakAt(style.size, width, /*splitWords=*/true);
}

// From size 40 it tries 40, 38.4, 36.9 and so on, down to exactly `smallest`, with fresh line
// breaks each time. Words are split only on the last try, and only if the style may overflow.
void Text::Fit(Vec2 box) {
    constexpr float kShrinkStep = 0.96F;
    constexpr float kTolerance = 0.5F;
    const float smallest = style.size * style.leastShrink;
    for (fittedSize_ = style.size;; fittedSize_ = std::max(smallest, fittedSize_ * kShrinkStep)) {
        const bool lastTry = fittedSize_ <= smallest;
        const Vec2 extent = BreakAt(fittedSize_, box.x, lastTry && style.mayOverflow);
        if (layout_.Letters().empty() || (extent.x <= box.x + kTolerance && extent.y <= box.y + kTolerance)) return;
        if (lastTry) break;
    }
    if (!style.mayOverflow) ReportProblem(fmt::format("the text \"{}\" overflows {}", text_, GetNode().Path()));
}

void Text::Prepare(const Rect& rect) {
    Refresh();
    if (rect.Size() == laidOutBox_) return;
    laidOutBox_ = rect.Size();
    Fit(laidOutBox_);
}

Vec2 Text::PlaceBefore(std::size_t index) {
    const Rect rect = GetNode().GetRect();
    Prepare(rect);
    const auto& lines = layout_.Lines();
    // An index that begins a line belongs to that line: with lines from 0 and 6, index 6 stands on
    // the second.
    std::size_t row = 0;
    while (row + 1 < lines.size() && lines[row + 1].first <= index) ++row;
    const TextLayout::Line line = lines.empty() ? TextLayout::Line() : lines[row];

    Vec2 place = LineStart(rect, line, row);
    const std::size_t end = std::min(index, layout_.Letters().size());
    for (std::size_t i = line.first; i < end; ++i) place.x += layout_.Letters()[i].advance * fittedSize_;
    return place;
}

Vec2 Text::LineStart(const Rect& rect, const TextLayout::Line& line, std::size_t row) const {
    // Y grows upwards: centred text 60 high in a box of 100 starts 20 below the upper edge.
    const float top = rect.max.y - (rect.Size().y - FittedSize().y) * Fraction(style.vertical);
    return {rect.min.x + (rect.Size().x - line.width * fittedSize_) * Fraction(style.horizontal),
            top - fittedSize_ * (0.5F + static_cast<float>(row) * style.lineSpacing)};
}

void Text::Draw(Painter& painter, const Rect& rect) {
    // Whole passes, so that no letter's outline covers its neighbour.
    if (style.shadow > 0) DrawPass(painter, rect, style.outline, style.shadow, style.outlineColor);
    if (style.outline > 0) DrawPass(painter, rect, style.outline, 0, style.outlineColor);
    if (style.rim > 0) DrawPass(painter, rect, style.rim, 0, style.rimColor);
    DrawPass(painter, rect, 0, 0, std::nullopt);
}

void Text::DrawPass(Painter& painter, const Rect& rect, float outline, float drop, std::optional<Color> ink) const {
    auto& fonts = Service<Fonts>();
    const int rasterSize = Fonts::RasterSize(fittedSize_ * painter.PixelScale());
    // A thin outline keeps at least one pixel: 0.005 at raster size 50 would round to 0.
    const int stroke = outline > 0 ? std::max(1, RoundToInt(outline * static_cast<float>(rasterSize))) : 0;
    const Vec2 scale(fittedSize_ / static_cast<float>(rasterSize));

    // A line's box is one type size high, with the capitals in its middle.
    const Vec2 toBaseline(0, -fittedSize_ * (Fonts::kCapitalHeight / 2 + drop));
    std::size_t row = 0;
    for (const TextLayout::Line& line : layout_.Lines()) {
        Vec2 pen = LineStart(rect, line, row++) + toBaseline;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Letter& letter = layout_.Letters()[i];
            // The fallback is opaque because `color.a` is multiplied in below, and would otherwise
            // count twice.
            const Color paint = ink.value_or(letter.color.value_or(color.WithAlpha(1)));
            painter.Draw(fonts.Glyph(style.weight, letter.character, rasterSize, stroke), Affine::From(pen, 0, scale),
                         paint.WithAlpha(paint.a * color.a));
            pen.x += letter.advance * fittedSize_;
        }
    }
}

}  // namespace kolbrix
