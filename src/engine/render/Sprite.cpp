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
    std::array<float, 4> rect{};
    Vec2 size{0, 0};
    std::array<float, 4> trim{};
    Vec2 pivot{0, 0};
    std::array<float, 4> slice{};

    void Fields(Record& record) {
        record("image", image);
        record("rect", rect);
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
        Texture& texture = textures_[entry.image];
        texture.file = entry.image;
        const auto [x, y, width, height] = entry.rect;
        const auto [inkX, inkY, inkWidth, inkHeight] = entry.trim;
        const auto [left, top, right, bottom] = entry.slice;
        sprites_[name] = {
            .name = name,
            .texture = &texture,
            .pixels = {{x, y}, {x + width, y + height}},
            .size = entry.size,
            .ink = {{inkX, entry.size.y - inkY - inkHeight}, {inkX + inkWidth, entry.size.y - inkY}},
            .pivot = {entry.pivot.x, entry.size.y - entry.pivot.y},
            .sliceLow = {left, bottom},
            .sliceHigh = {right, top},
        };
    }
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
