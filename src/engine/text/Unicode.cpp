/*
 * Converts between UTF-8 and single characters, and changes case on the characters. ChangeCase
 * decodes, maps in place and encodes again. Each character maps to exactly one other, so the
 * number of characters stays the same.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

namespace kolbrix {
namespace {

char32_t Upper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t Lower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

bool IsInWord(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // The range follows the order of the library's categories and spans letters, marks and
    // numbers. The apostrophe keeps "don't" in one piece, which becomes "Don't" and not "Don'T".
    return character == U'\'' || (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO);
}

void Capitalise(std::u32string::iterator first, std::u32string::iterator last) {
    std::transform(first, last, first, Lower);
    if (first != last) *first = Upper(*first);
}

void CapitaliseWords(std::u32string& text) {
    for (auto word = std::ranges::find_if(text, IsInWord); word != text.end();) {
        const auto end = std::find_if_not(word, text.end(), IsInWord);
        // A word that upper case would not alter is left alone: "NASA moon" becomes "NASA Moon",
        // while "hELLO" becomes "Hello".
        if (std::any_of(word, end, [](char32_t letter) { return Upper(letter) != letter; })) Capitalise(word, end);
        word = std::find_if(end, text.end(), IsInWord);
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // No character takes less than a byte, so this is room enough.
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        characters += length > 0 ? static_cast<char32_t>(code) : U'\uFFFD';
        // The library answers a negative length for a malformed sequence. Skipping a single byte
        // then lets decoding resume at the next intact character: a stray byte between "a" and "b"
        // gives three characters.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Four bytes hold the longest UTF-8 sequence. A value beyond U+10FFFF has length 0 and
        // adds nothing.
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

std::string ChangeCase(std::string_view text, LetterCase letterCase) {
    // Returns the bytes as they came, even damaged ones, which the other cases replace in
    // decoding.
    if (letterCase == LetterCase::Unchanged) return std::string(text);
    std::u32string characters = DecodeUtf8(text);
    if (letterCase == LetterCase::Upper) std::ranges::transform(characters, characters.begin(), Upper);
    if (letterCase == LetterCase::Lower) std::ranges::transform(characters, characters.begin(), Lower);
    if (letterCase == LetterCase::UpperFirst) Capitalise(characters.begin(), characters.end());
    if (letterCase == LetterCase::Title) CapitaliseWords(characters);
    return EncodeUtf8(characters);
}

}  // namespace kolbrix
