#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kolbrix::bake {

/// One baked drawing. docs/art.md gives the meaning of the fields.
struct Entry {
    std::string name;
    std::string sheet;
    bool awaitsPacking = false;  // `image` is then a loose file of the bake's own
    std::string image;
    std::array<long, 2> bytes{};
    std::array<int, 2> pixels{};
    bool opaque = false;
    std::array<double, 2> size{};
    std::array<double, 4> trim{};
    std::array<double, 2> pivot{};
    std::optional<std::array<double, 4>> slice;
};

/// What one step of the bake hands to the next.
using Manifest = std::vector<Entry>;

/// The entries of all the files. A name that occurs twice is an error.
Manifest ReadManifests(const std::vector<std::string>& paths);
void WriteManifest(const Manifest& manifest, const std::string& path);

/// Writes the table that the game looks its sprites up in.
void WriteIndex(const Manifest& manifest, const std::string& path);

}  // namespace kolbrix::bake
