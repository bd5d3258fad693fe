#pragma once

#include <string>

#include "Manifest.h"

namespace kolbrix::bake {

/// Anything larger would crowd the game's sprite page, and is better off as a picture.
inline constexpr int kLargestSprite = 1600;

/// Packs the entries that await it into `<assetFolder>/atlas/<name>.pack`, and points them at their places. Each stays
/// compressed by itself, so the game can read just those that it shows.
void PackAtlas(Manifest& manifest, const std::string& name, const std::string& assetFolder);

}  // namespace kolbrix::bake
