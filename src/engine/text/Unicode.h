// Text is UTF-8 everywhere; these are the few things that need its characters.
#pragma once

#include <string>
#include <string_view>

namespace kolbrix {

enum class LetterCase { Unchanged, Upper, Lower, UpperFirst, Title };

/// A damaged sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// `UpperFirst` lowers all but the first letter. `Title` does so for each word, except a word wholly in upper case.
std::string ChangeCase(std::string_view text, LetterCase letterCase);

}  // namespace kolbrix
