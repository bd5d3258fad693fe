#include "Bitmap.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <png.h>

namespace kolbrix::bake {

Bitmap Bitmap::Load(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error("cannot read " + path + ": " + image.message);
}

void Bitmap::Save(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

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
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const {
    Bitmap result(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&At(rect.x, rect.y + y), rect.width, &result.At(0, y));
    return result;
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height_; ++y) std::copy_n(&source.At(0, y), source.width_, &At(left, top + y));
}

Bitmap Bitmap::Padded(int border) const {
    Bitmap result(width_ + 2 * border, height_ + 2 * border);
    result.Paste(*this, border, border);
    return result;
}

Bitmap Bitmap::Extruded(int border) const {
    Bitmap result(width_ + 2 * border, height_ + 2 * border);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            result.At(x, y) = At(std::clamp(x - border, 0, width_ - 1), std::clamp(y - border, 0, height_ - 1));
        }
    }
    return result;
}

void Bitmap::BleedColours(int distance) {
    std::vector<bool> coloured(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) coloured[i] = pixels_[i].a != 0;

    const std::size_t row = width_;
    for (int ring = 0; ring < distance; ++ring) {
        const std::vector<bool> before = coloured;
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            if (before[i]) continue;
            const std::size_t x = i % row;
            // Steps off the top wrap round to huge indices, which the size test turns away like those off the bottom.
            for (const std::size_t neighbour : {x > 0 ? i - 1 : i, x + 1 < row ? i + 1 : i, i - row, i + row}) {
                if (neighbour >= pixels_.size() || !before[neighbour]) continue;
                pixels_[i] = pixels_[neighbour];
                pixels_[i].a = 0;
                coloured[i] = true;
                break;
            }
        }
    }
}

}  // namespace kolbrix::bake
