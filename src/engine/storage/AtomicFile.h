#pragma once

#include <string>
#include <string_view>

namespace kolbrix {

/// Replaces a file, or makes it and its folder, so that a crash at any moment leaves either the old content or the new.
/// Only its owner may read it. Returns false, with the old content in place, when it cannot be written.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace kolbrix
