#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kolbrix::bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, with straight alpha and its rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    /// Writes a QOI file of premultiplied pixels, making its folder if need be. Answers its length.
    long Save(const std::string& path) const;
    bool IsOpaque() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    /// The visible pixels and one more all round, so that a turned sprite keeps a soft edge. Never empty.
    PixelRect VisibleBounds() const;
    Bitmap Cropped(const PixelRect& rect) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace kolbrix::bake
