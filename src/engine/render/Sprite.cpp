/*
 * Builds the table of sprites once from the bake's index and answers look-ups by name from it.
 * `Load` goes through `Find` and differs only in reporting a miss. Both hand out pointers into the
 * table, which stay good because it is filled only in the constructor and a `std::map` does not
 * move its entries.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/resources/Record.h"

namespace kolbrix {
namespace {

/// A line of the bake's index, which measures from the top left as drawing programs do.
struct IndexEntry {
    std::string image;
    std::array<std::int64_t, 2> bytes{};
    Vec2 pixels{1, 1};
    bool opaque = false;
    Vec2 size{0, 0};
    std::array<float, 4> trim{};
    Vec2 pivot{0, 0};
    std::array<float, 4> slice{};

    void Fields(Record& record) {
        record("image", image);
        record("bytes", bytes);
        record("pixels", pixels);
        record("opaque", opaque);
        record("size", size);
        record("trim", trim);
        record("pivot", pivot);
        record("slice", slice);
    }
};

}  // namespace

SpriteLibrary::SpriteLibrary() {
    std::map<std::string, IndexEntry> index;
    Record::ReadAsset("sprites.json", index);
    for (const auto& [name, entry] : index) {
        const auto [inkX, inkY, inkWidth, inkHeight] = entry.trim;
        const auto [left, top, right, bottom] = entry.slice;
        sprites_[name] = {
            .name = name,
            .source = {entry.image, entry.bytes[0], entry.bytes[1], entry.pixels, entry.opaque},
            .size = entry.size,
            .ink = {{inkX, entry.size.y - inkY - inkHeight}, {inkX + inkWidth, entry.size.y - inkY}},
            .pivot = {entry.pivot.x, entry.size.y - entry.pivot.y},
            .sliceLow = {left, bottom},
            .sliceHigh = {right, top},
        };
    }
    // Needs a pass of its own, since `name@half` sorts after `name` and would not be in the map
    // yet. With no half the pointer is null.
    for (auto& [name, sprite] : sprites_) sprite.half = Find(name + "@half");
}

const SpriteData* SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

Sprite Sprite::Find(std::string_view name) {
    return Sprite(Service<SpriteLibrary>().Find(name));
}

Sprite Sprite::Load(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) ReportProblem(fmt::format("missing picture \"{}\"", name));
    return sprite;
}

Sprite Sprite::White() {
    static const SpriteData white{.name = "White"};
    return Sprite(&white);
}

}  // namespace kolbrix
