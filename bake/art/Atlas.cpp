#include "Atlas.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Bitmap.h"

namespace kolbrix::bake {
namespace {

// Packing counts in cells of the gutter's size, which keeps every sprite on that grid.
constexpr int kPageCells = kPageSize / kGutter;

int CellsFor(int pixels) {
    return (pixels + kGutter - 1) / kGutter + 2;
}

Bitmap WithGutter(const Entry& entry) {
    const Bitmap sprite = Bitmap::Load(entry.image);
    // A sliced sprite is stretched to meet its neighbours, so its edges must not fade.
    Bitmap framed = entry.slice ? sprite.Extruded(kGutter) : sprite.Padded(kGutter);
    framed.BleedColours(kGutter);
    return framed;
}

Bitmap DrawPage(Manifest& manifest, std::span<const stbrp_rect> places, const std::string& image) {
    int columns = 0;
    int rows = 0;
    for (const stbrp_rect& place : places) {
        columns = std::max(columns, place.x + place.w);
        rows = std::max(rows, place.y + place.h);
    }
    Bitmap page(columns * kGutter, rows * kGutter);
    for (const stbrp_rect& place : places) {
        Entry& entry = manifest[place.id];
        page.Paste(WithGutter(entry), place.x * kGutter, place.y * kGutter);
        entry.awaitsPacking = false;
        entry.image = image;
        entry.rect[0] = (place.x + 1) * kGutter;
        entry.rect[1] = (place.y + 1) * kGutter;
    }
    return page;
}

}  // namespace

void PackAtlas(Manifest& manifest, const std::string& name, const std::string& assetFolder) {
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < manifest.size(); ++i) {
        if (!manifest[i].awaitsPacking) continue;
        stbrp_rect& place = waiting.emplace_back();
        place.id = static_cast<int>(i);
        place.w = CellsFor(manifest[i].rect[2]);
        place.h = CellsFor(manifest[i].rect[3]);
    }

    std::vector<stbrp_node> nodes(kPageCells);
    for (int page = 0; !waiting.empty(); ++page) {
        stbrp_context packer;
        stbrp_init_target(&packer, kPageCells, kPageCells, nodes.data(), kPageCells);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        const auto packed = std::ranges::stable_partition(waiting, [](const stbrp_rect& r) { return !r.was_packed; });
        if (packed.empty()) throw std::runtime_error("\"" + manifest[waiting[0].id].name + "\" fits no atlas page");

        const std::string image = "atlas/" + name + "-" + std::to_string(page) + ".png";
        DrawPage(manifest, packed, image).Save(assetFolder + "/" + image);
        waiting.erase(packed.begin(), packed.end());
    }
}

}  // namespace kolbrix::bake
