/*
 * Turns a text into letters with widths and colours, then groups them into lines. SetText leaves
 * the old lines as they are, so Break has to follow it before the lines or the width are read.
 * Break may be called again with another width without setting the text again.
 */
#include "engine/text/TextLayout.h"

#include "engine/Engine.h"
#include "engine/text/Unicode.h"

namespace kolbrix {
namespace {

/// If `text` starts with a colour tag, applies it and answers its length; else 0.
std::size_t ReadColorTag(std::u32string_view text, std::optional<Color>& color) {
    constexpr std::string_view kOpening = "<color=";
    constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
    // The closing bracket is sought within the 17 characters of the longest tag, so a plain "<"
    // does not set off a search through the whole text.
    const std::size_t end = text.starts_with(U'<') ? text.substr(0, kLongestTag).find(U'>') : std::u32string_view::npos;
    if (end == std::u32string_view::npos) return 0;
    const std::string tag = ChangeCase(EncodeUtf8(text.substr(0, end)), LetterCase::Lower);
    const std::optional<Color> opened =
        tag.starts_with(kOpening) ? Color::Parse(tag.substr(kOpening.size())) : std::nullopt;
    if (!opened && tag != "</color") return 0;
    // The closing tag leaves no colour. Tags do not nest: closing an inner one does not bring back
    // the outer one.
    color = opened;
    return end + 1;
}

}  // namespace

void TextLayout::SetText(std::string_view text, FontWeight weight, bool colorTags) {
    auto& fonts = Service<Fonts>();
    const std::u32string characters = DecodeUtf8(text);
    std::optional<Color> color;
    letters_.clear();
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tagLength = colorTags ? ReadColorTag(rest, color) : 0;
        const char32_t character = rest.front();
        // Drops tags and control characters such as tabs and carriage returns; a line feed stays,
        // with no width, for Break to find.
        const bool isShown = tagLength == 0 && (character >= U' ' || character == U'\n');
        if (isShown) letters_.push_back({character, character == U'\n' ? 0 : fonts.Advance(weight, character), color});
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    float width = 0;
    for (std::size_t i = first; i < end; ++i) width += letters_[i].advance;
    lines_.push_back({first, end, width});
}

void TextLayout::Break(float width, bool splitWords) {
    lines_.clear();
    std::size_t first = 0;
    std::size_t lastSpace = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (letter.character == U' ') lastSpace = i;
        pen += letter.advance;
        // A line takes at least one letter, however narrow the width, so the loop moves on.
        const bool tooLong = pen > width && i > first;
        if (letter.character == U'\n' || (tooLong && lastSpace > first)) {
            // Goes back to the space, which belongs to neither line. With letters 0.5 wide and a
            // width of 2, "ab cd" passes the limit at "d", gives the line "ab" and measures "cd"
            // afresh.
            if (letter.character != U'\n') i = lastSpace;
            AddLine(first, i);
            first = i + 1;
            pen = 0;
        } else if (tooLong && splitWords) {
            AddLine(first, i);
            first = i;
            pen = letter.advance;
        }
    }
    // An empty text, or one that ends in a line feed, gets an empty last line here.
    AddLine(first, letters_.size());
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace kolbrix
