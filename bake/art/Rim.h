#pragma once

#include "Bitmap.h"
#include "Manifest.h"

namespace kolbrix::bake {

/// A drawing's silhouette in white, grown by `width` box units: drawn behind it, a rim of light. `whole` covers the
/// box of `entry`, which is turned into the entry of the rim.
Bitmap DrawRim(const Bitmap& whole, double width, Entry& entry);

}  // namespace kolbrix::bake
