#pragma once

#include <optional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

namespace kolbrix {

enum class Align { Start, Center, End };

/// How a `Text` is set. Outline and shadow are fractions of the type size.
struct TextStyle {
    float size = 40;
    FontWeight weight = FontWeight::Black;
    /// Left to right, and top to bottom.
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = false;
    /// How far the type may shrink to fit its box, as a fraction of `size`.
    float leastShrink = 0.5F;
    /// For text from outside, or that is meant to spill over: not fitting is then no problem.
    bool mayOverflow = false;
    bool colorTags = true;
    LetterCase letterCase = LetterCase::Unchanged;
    float lineSpacing = 1.25F;
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;
    /// A narrower second outline over the first, so that dark letters keep a light edge inside a dark one.
    float rim = 0;
    Color rimColor = kWhite;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Words in the node's rectangle. They shrink to fit, and it is a problem when they still do not.
class Text : public Graphic {
public:
    TextStyle style;

    void SetText(std::string_view text);
    /// In plain digits.
    void SetNumber(int number) { SetText(std::to_string(number)); }
    /// Shows the translation of a key, and follows changes of language until `SetText`.
    void SetKey(std::string_view key);
    const std::string& GetText() const { return text_; }
    const std::string& GetKey() const { return key_; }
    /// As a player reads it: in its case and without tags.
    std::string ShownText();

    /// The room that the words take at full size, wrapped to `width` if the style wraps.
    Vec2 PreferredSize(float width = 0);
    /// The same at the size they were last fitted to.
    Vec2 FittedSize() const { return Extent(fittedSize_); }
    /// The size of the type, in the node's units, as it was last fitted to the box.
    float FittedTypeSize() const { return fittedSize_; }
    /// The middle of a caret that stands before a character, or after the last, in the node's space.
    Vec2 PlaceBefore(std::size_t index);

    void Prepare(const Rect& rect) override;
    void Draw(Painter& painter, const Rect& rect) override;
    std::optional<Rect> Painted(const Rect& rect) const override {
        return text_.empty() ? std::nullopt : Graphic::Painted(rect);
    }

private:
    void Refresh();
    Vec2 BreakAt(float size, float width, bool splitWords);
    Vec2 Extent(float size) const;
    void Fit(Vec2 box);
    /// The middle of the line's left edge.
    Vec2 LineStart(const Rect& rect, const TextLayout::Line& line, std::size_t row) const;
    /// With `ink`, every letter in that colour; without, each in its own.
    void DrawPass(Painter& painter, const Rect& rect, float outline, float drop, std::optional<Color> ink) const;

    std::string text_;
    std::string key_;
    int languageRevision_ = 0;
    TextLayout layout_;
    TextStyle laidOutStyle_;
    Vec2 laidOutBox_{-1, -1};
    float fittedSize_ = 0;
    bool textChanged_ = true;
};

}  // namespace kolbrix
