/*
 * Scans text once from left to right, copying it and replacing each reference that libxml2 can
 * resolve. Replaced text is not scanned again, so "&amp;lt;" becomes "&lt;" and stays so.
 */
#include "engine/net/Html.h"

#include <charconv>

#include <libxml/HTMLparser.h>
#include <libxml/chvalid.h>
#include <libxml/parserInternals.h>

namespace kolbrix {
namespace {

/// Bounds the search for a reference's semicolon, so that a page of ampersands stays cheap.
constexpr std::size_t kLongestReference = 10;

/// The character that the text between "&" and ";" stands for, or 0.
int CodePointOf(std::string_view name) {
    if (!name.starts_with('#')) {
        // The copy supplies the closing zero that the look-up needs.
        const htmlEntityDesc* entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(std::string(name).c_str()));
        return entity ? static_cast<int>(entity->value) : 0;
    }
    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(isHex ? 2 : 1);
    int value = 0;
    const auto read = std::from_chars(name.data(), name.data() + name.size(), value, isHex ? 16 : 10);
    // All digits must be used up and the number must be a character XML allows; "#12a" and "#0"
    // both give 0.
    return read.ptr == name.data() + name.size() && xmlIsCharQ(value) ? value : 0;
}

}  // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // The limit counts both "&" and ";", so "&thetasym;" just fits.
        const std::size_t end = text[0] == '&' ? text.substr(0, kLongestReference).find(';') : std::string_view::npos;
        const int codePoint = end == std::string_view::npos ? 0 : CodePointOf(text.substr(1, end - 1));
        if (codePoint == 0) {
            // Only one character is passed over, so in "&&amp;" the second ampersand still starts
            // a reference.
            plain += text[0];
            text.remove_prefix(1);
            continue;
        }
        xmlChar utf8[4];
        const int length = xmlCopyCharMultiByte(utf8, codePoint);
        plain.append(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
        text.remove_prefix(end + 1);
    }
    return plain;
}

}  // namespace kolbrix
