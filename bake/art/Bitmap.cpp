/*
 * Converts, measures and cuts pixel grids on their way from a rendered drawing to a QOI file.
 */
#include "Bitmap.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace kolbrix::bake {

long Bitmap::Save(const std::string& path) const {
    std::vector<Pixel> premultiplied = pixels_;
    for (Pixel& pixel : premultiplied) {
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, where the exact
        // value is 100.4.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const qoi_desc format{static_cast<unsigned>(width_), static_cast<unsigned>(height_), sizeof(Pixel), QOI_SRGB};
    const int length = qoi_write(path.c_str(), premultiplied.data(), &format);
    if (length == 0) throw std::runtime_error("cannot write " + path);
    return length;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

// `right` and `bottom` are exclusive. One visible pixel at (4, 6) in a 10 by 10 picture gives left
// 3, top 5, right 6 and bottom 8, so a 3 by 3 rect.
PixelRect Bitmap::VisibleBounds() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, width_));
            bottom = std::max(bottom, std::min(y + 2, height_));
        }
    }
    // A visible pixel makes `right` at least 1, so 0 means that none was found; one transparent
    // pixel is then kept.
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

// The rect must lie inside the picture, as rows are copied unchecked.
Bitmap Bitmap::Cropped(const PixelRect& rect) const {
    Bitmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&At(rect.x, rect.y + y), rect.width, &result.At(0, y));
    return result;
}

}  // namespace kolbrix::bake
