#pragma once

#include <string>
#include <string_view>

namespace kolbrix {

/// Replaces character references ("&amp;", "&#233;", "&#xE9;") by their characters, in UTF-8.
/// Tags, and anything that is not a known reference, stay as they are.
std::string DecodeHtmlEntities(std::string_view text);

}  // namespace kolbrix
