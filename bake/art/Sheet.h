#pragma once

#include <string>

#include "Manifest.h"

namespace kolbrix::bake {

/// Draws every drawing of an SVG sheet. Pictures go to their final place under `assetFolder`; sprites go to
/// `looseFolder`, where they wait to be packed.
Manifest BakeSheet(const std::string& path, const std::string& looseFolder, const std::string& assetFolder);

}  // namespace kolbrix::bake
