#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Unicode.h"

/// What the Unicode tables say about characters: categories, normal forms, code pages.
namespace kolbrix::unicode {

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
