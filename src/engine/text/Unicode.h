#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Characters of UTF-8 texts, on utf8proc.
namespace kolbrix::unicode {

/// A byte that is no part of a valid character becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The general category in its two-letter form, such as "Lu" or "Mn".
std::string_view CategoryOf(char32_t character);
bool IsLetterOrDigit(char32_t character);

std::string KeepIf(std::string_view text, const std::function<bool(char32_t)>& keep);

/// The canonical normal forms D and C.
std::string Decompose(std::string_view text);
std::string Compose(std::string_view text);

/// The character in a code page as iconv names it. None when the page lacks it.
std::optional<std::string> ToCodePage(char32_t character, const char* codePage);

}  // namespace kolbrix::unicode
