#include "core/util/Escapes.h"

#include <cctype>
#include <charconv>

#include "engine/text/Characters.h"

namespace kolbrix {
namespace {

constexpr std::string_view kControlLetters = "tnrfvaeb";
constexpr std::string_view kControlCharacters = "\t\n\r\f\v\a\x1B\b";
constexpr unsigned kControlKeyMask = 0x1F;

// A character past the first plane is written as two \u escapes: a high half, then a low one, each of ten bits.
constexpr unsigned kHighHalves = 0xD800;
constexpr unsigned kLowHalves = 0xDC00;
constexpr unsigned kHalfBits = 10;
constexpr unsigned kHalvesEach = 1U << kHalfBits;
constexpr unsigned kFirstPastPlane = 0x10000;

// Takes a number of `fewest` to `most` digits off the front of the text.
std::optional<unsigned> TakeNumber(std::string_view& text, int base, std::size_t fewest, std::size_t most) {
    const std::string_view digits = text.substr(0, most);
    unsigned number = 0;
    const std::size_t count = std::from_chars(digits.begin(), digits.end(), number, base).ptr - digits.begin();
    if (count < fewest) return std::nullopt;
    text.remove_prefix(count);
    return number;
}

// Takes what follows a backslash off the front of the text, and gives the character that it stands for.
std::optional<unsigned> TakeEscape(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    if (const std::optional<unsigned> octal = TakeNumber(text, 8, 1, 3)) return *octal & 0xFFU;

    const unsigned char letter = text.front();
    text.remove_prefix(1);
    if (letter == 'u' || letter == 'U') return TakeNumber(text, 16, 4, 4);
    if (letter == 'x') return TakeNumber(text, 16, 2, 2);
    if (letter == 'c' && !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
        const unsigned control = text.front() & kControlKeyMask;
        text.remove_prefix(1);
        return control;
    }
    if (const std::size_t at = kControlLetters.find(letter); at != std::string_view::npos)
        return kControlCharacters[at];
    if (letter > 0x7F || letter == '_' || std::isalnum(letter)) return std::nullopt;
    return letter;
}

bool IsIn(unsigned code, unsigned first) {
    return code >= first && code < first + kHalvesEach;
}

// Takes the low half's escape off the front of the text, and gives the character of the pair. Nothing when the high
// half stands alone, which is no character.
std::optional<unsigned> TakeLowHalf(unsigned high, std::string_view& text) {
    if (!text.starts_with("\\u") && !text.starts_with("\\U")) return std::nullopt;
    std::string_view rest = text.substr(2);
    const std::optional<unsigned> low = TakeNumber(rest, 16, 4, 4);
    if (!low || !IsIn(*low, kLowHalves)) return std::nullopt;
    text = rest;
    return kFirstPastPlane + ((high - kHighHalves) << kHalfBits) + (*low - kLowHalves);
}

}  // namespace

// One pass, so that what an escape yields is never taken for the start of another.
std::optional<std::string> ResolveEscapes(std::string_view text) {
    std::string result;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\')) {
        result.append(text.substr(0, at));
        text.remove_prefix(at + 1);
        std::optional<unsigned> code = TakeEscape(text);
        if (code && IsIn(*code, kHighHalves)) code = TakeLowHalf(*code, text);
        if (!code || unicode::CategoryOf(*code) == "Cs") return std::nullopt;
        result += EncodeUtf8(std::u32string(1, *code));
    }
    return result.append(text);
}

}  // namespace kolbrix
