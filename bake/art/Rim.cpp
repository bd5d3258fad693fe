/*
 * Draws a soft white silhouette by stamping a disc on a coarse canvas for each pixel of the
 * drawing that is at least half opaque, then changes the entry to fit the larger box.
 */
#include "Rim.h"

#include <algorithm>
#include <cmath>

namespace kolbrix::bake {
namespace {

// A rim is soft, so coarse pixels do and it takes little room in the atlas.
constexpr double kUnitsPerPixel = 3;
constexpr int kHalfOpaque = 128;

void DrawDisc(Bitmap& rim, double centreX, double centreY, double radius) {
    // Nothing is clipped here: DrawRim's margin of ceil(radius) + 1 keeps the disc inside the
    // canvas.
    for (int y = static_cast<int>(centreY - radius); y <= centreY + radius; ++y) {
        for (int x = static_cast<int>(centreX - radius); x <= centreX + radius; ++x) {
            Pixel& pixel = rim.At(x, y);
            if (pixel.a == 255) continue;
            const double cover = std::clamp(radius + 0.5 - std::hypot(x + 0.5 - centreX, y + 0.5 - centreY), 0.0, 1.0);
            // Where discs overlap the stronger cover stays, so a later soft edge cannot thin an
            // earlier disc.
            pixel = {255, 255, 255, std::max(pixel.a, static_cast<std::uint8_t>(cover * 255))};
        }
    }
}

}  // namespace

Bitmap DrawRim(const Bitmap& whole, double width, Entry& entry) {
    const double radius = width / kUnitsPerPixel;
    const double margin = std::ceil(radius) + 1;
    const double across = entry.size[0] / kUnitsPerPixel;
    const double down = entry.size[1] / kUnitsPerPixel;
    Bitmap rim(static_cast<int>(std::ceil(across + 2 * margin)), static_cast<int>(std::ceil(down + 2 * margin)));
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            if (whole.At(x, y).a < kHalfOpaque) continue;
            DrawDisc(rim, margin + (x + 0.5) * across / whole.Width(), margin + (y + 0.5) * down / whole.Height(),
                     radius);
        }
    }

    entry.name += "@rim";
    // With width 10 and a 90 by 60 box, the margin is 5, the canvas 40 by 30 pixels and the new
    // box 120 by 90. A pivot of (45, 30) moves by 15 to (60, 45), still the middle.
    entry.size = {rim.Width() * kUnitsPerPixel, rim.Height() * kUnitsPerPixel};
    for (double& pivot : entry.pivot) pivot += margin * kUnitsPerPixel;
    entry.slice.reset();
    return rim;
}

}  // namespace kolbrix::bake
