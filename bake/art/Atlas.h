#pragma once

#include <string>

#include "Manifest.h"

namespace kolbrix::bake {

inline constexpr int kPageSize = 4096;
/// The free pixels on each side of a sprite, and the grid that sprites start on: two mipmap levels stay clean.
inline constexpr int kGutter = 4;
inline constexpr int kLargestSprite = kPageSize - 2 * kGutter;

/// Packs the entries that await it into `<assetFolder>/atlas/<name>-<n>.png`, and points them at their places.
void PackAtlas(Manifest& manifest, const std::string& name, const std::string& assetFolder);

}  // namespace kolbrix::bake
