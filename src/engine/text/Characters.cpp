/*
 * Classifies, filters and normalizes Unicode text with utf8proc, and converts single characters to
 * other encodings with iconv. Text goes through DecodeUtf8 and EncodeUtf8 on its way, and no state
 * is kept between calls.
 */
#include "engine/text/Characters.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <iconv.h>
#include <utf8proc.h>

namespace kolbrix::unicode {
namespace {

constexpr std::size_t kLongestCharacter = 4;

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

std::string Normalize(std::string_view text, utf8proc_option_t form) {
    // utf8proc_map refuses malformed UTF-8, which would surface below as bad_alloc, so the text is
    // decoded and encoded again first.
    const std::string valid = EncodeUtf8(DecodeUtf8(text));
    utf8proc_uint8_t* bytes = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(Bytes(valid), std::ssize(valid), &bytes, form);
    // Owns the malloc'd buffer before building the string can throw.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(bytes, std::free);
    if (length < 0) throw std::bad_alloc();
    return {bytes, bytes + length};
}

}  // namespace

std::string_view CategoryOf(char32_t character) {
    return utf8proc_category_string(static_cast<utf8proc_int32_t>(character));
}

// Of the numbers only Nd counts: '7' passes, '½' (No) does not, nor does a combining accent (Mn)
// split off by Decompose.
bool IsLetterOrDigit(char32_t character) {
    const std::string_view category = CategoryOf(character);
    return category.starts_with('L') || category == "Nd";
}

std::string KeepIf(std::string_view text, const std::function<bool(char32_t)>& keep) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, std::not_fn(keep));
    return EncodeUtf8(characters);
}

std::string Decompose(std::string_view text) {
    return Normalize(text, UTF8PROC_DECOMPOSE);
}

std::string Compose(std::string_view text) {
    return Normalize(text, UTF8PROC_COMPOSE);
}

std::optional<std::string> ToCodePage(char32_t character, const char* codePage) {
    iconv_t converter = iconv_open(codePage, "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
    std::string source = EncodeUtf8({&character, 1});
    char bytes[kLongestCharacter];
    char* from = source.data();
    char* to = bytes;
    std::size_t unread = source.size();
    std::size_t room = sizeof bytes;
    // iconv returns how many characters it converted inexactly, so only 0 will do. U+00E9 to
    // ISO-8859-1 gives one byte, E9, leaving `to` at bytes + 1.
    const bool converted = iconv(converter, &from, &unread, &to, &room) == 0;
    iconv_close(converter);
    return converted ? std::optional(std::string(bytes, to)) : std::nullopt;
}

}  // namespace kolbrix::unicode
