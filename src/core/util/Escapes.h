#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolbrix {

/// Resolves the backslash escapes of JSON and of regular expressions (\n, \u0041, \x41, \101, \cA, \" and their like)
/// into UTF-8; a surrogate pair of \u escapes is one character. Nothing when one of them is invalid or names half of a
/// surrogate pair alone.
std::optional<std::string> ResolveEscapes(std::string_view text);

}  // namespace kolbrix
