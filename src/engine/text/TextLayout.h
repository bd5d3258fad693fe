#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace kolbrix {

/// A text broken into lines. All lengths are fractions of the type size.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        float advance = 0;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// With `colorTags`, `<color=#RRGGBB>` … `</color>` colours the letters between.
    void SetText(std::string_view text, FontWeight weight, bool colorTags);
    /// Breaks at line feeds, and at spaces where a line would pass `width`. A word is split only with `splitWords`.
    void Break(float width, bool splitWords = false);

    const std::vector<Letter>& Letters() const { return letters_; }
    const std::vector<Line>& Lines() const { return lines_; }
    float Width() const;

private:
    void AddLine(std::size_t first, std::size_t end);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
};

}  // namespace kolbrix
