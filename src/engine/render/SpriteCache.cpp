/*
 * Turns baked pictures into regions of textures as they are drawn. `Locate` picks a size to suit
 * the scale and answers from the maps of what is already uploaded; on a miss it either notes a
 * `Want`, while deferring, or decodes and stores it at once. `LoadDeferred` decodes the noted ones
 * together, and both ways end in `Keep`. Small pictures share a page that is emptied as a whole,
 * so regions handed out earlier stop being valid; large ones are dropped one by one.
 */
#include "engine/render/SpriteCache.h"

#include <fstream>
#include <thread>

#include <SDL_image.h>
#include <fmt/core.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/SideBySide.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
/// In pixels. A picture with more gets a texture of its own, and all of those together are kept within the second.
constexpr float kLargestOnPage = 500'000;
constexpr float kPictureBudget = 5'000'000;
/// Linear filtering shrinks this far without shimmering.
constexpr float kLeastScale = 0.55F;

float Area(Vec2 size) {
    return size.x * size.y;
}

// May run on any thread: it touches nothing but the file at `path`.
Surface Read(const std::string& path, const SpriteData& sprite) {
    const PictureSource& source = sprite.source;
    std::vector<char> bytes(static_cast<std::size_t>(std::max(source.length, 0L)));
    std::ifstream file(path, std::ios::binary);
    file.seekg(source.offset).read(bytes.data(), source.length);
    Surface picture(file ? IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "QOI")
                         : nullptr);
    // A read that comes up short sets the stream's fail state, so a truncated file ends here just
    // as a missing one does.
    if (!picture || picture->format->format != kPixelFormat || Vec2(picture->w, picture->h) != source.pixelSize) {
        throw FatalError(fmt::format("cannot read the picture \"{}\" from {}", sprite.name, source.file));
    }
    return picture;
}

Surface Halved(SDL_Surface& picture) {
    // Rounds up, so 5 pixels become 3 and a side of 1 stays 1 rather than vanishing.
    Surface half = MakeSurface((picture.w + 1) / 2, (picture.h + 1) / 2);
    SDL_SoftStretchLinear(&picture, nullptr, half.get(), nullptr);
    return half;
}

/// With a border of one pixel for the filtering to reach into: clear, or repeating the edge where that must not fade.
Surface Framed(const SDL_Surface& picture, bool repeatEdge) {
    Surface framed = MakeSurface(picture.w + 2, picture.h + 2);
    const int margin = repeatEdge ? 1 : 0;
    for (int y = -margin; y < picture.h + margin; ++y) {
        // With a repeated edge, y runs from -1 to `picture.h`, and the clamp makes those two outer
        // rows copies of the first and last.
        const auto from = PixelsOf(picture).subspan(std::clamp(y, 0, picture.h - 1) * picture.w, picture.w);
        const auto to = PixelsOf(*framed).subspan((y + 1) * framed->w, framed->w);
        std::ranges::copy(from, to.begin() + 1);
        if (!repeatEdge) continue;
        to.front() = from.front();
        to.back() = from.back();
    }
    return framed;
}

/// What `SpriteCache::Keep` takes. On any thread.
Surface Decode(const std::string& path, const SpriteData& sprite, std::size_t halvings, bool large) {
    Surface picture = Read(path, sprite);
    // Needs no border, as it has no neighbours in its texture.
    if (large) return picture;
    for (std::size_t i = 0; i < halvings; ++i) picture = Halved(*picture);
    return Framed(*picture, sprite.IsSliced() || sprite.source.opaque);
}

std::string PathOf(const SpriteData& sprite) {
    return Resources::Locate(sprite.source.file).value_or("");
}

// The decoding threads would be slowed rather than sped by more than this, with the rasteriser's beside them.
std::size_t DecodingThreads() {
    constexpr unsigned kMost = 4;
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMost);
}

}  // namespace

// The context keeps pointers into `nodes` and into itself, so the two live together and must not
// be copied or moved. One node for each pixel of width lets the packer place at any column.
struct SpriteCache::Packer {
    explicit Packer(int side) : nodes(static_cast<std::size_t>(side)) {
        stbrp_init_target(&context, side, side, nodes.data(), side);
    }

    std::vector<stbrp_node> nodes;
    stbrp_context context{};
};

SpriteCache::SpriteCache(Renderer& renderer) : renderer_(renderer) {}

// Defined here because `packer_` can only be destroyed where `Packer` is complete.
SpriteCache::~SpriteCache() = default;

TextureRegion SpriteCache::Locate(const SpriteData& sprite, float scale) {
    // Half the pixels still give one for each on screen.
    if (sprite.half && scale <= 0.5F) return Locate(*sprite.half, scale * 2);
    // Each halving doubles the scale that is left to the filtering: 0.2 becomes 0.4, then 0.8,
    // which is enough, so two halvings. It stops at three, the last slot in `places_`.
    std::size_t halvings = 0;
    while (halvings + 1 < kSizes && scale * static_cast<float>(1U << halvings) < kLeastScale) ++halvings;
    if (Area(sprite.source.pixelSize) > kLargestOnPage) return LocateLarge(sprite);

    if (const std::optional<Rect>& place = places_[&sprite].at(halvings)) return {&page_, *place};
    const Want want{&sprite, halvings};
    if (deferring_) return Defer(want);
    LoadNow(want);
    // Looked up afresh, because loading may have started a new page and emptied the map.
    return {&page_, *places_[&sprite].at(halvings)};
}

void SpriteCache::LoadNow(const Want& want) {
    Keep(want, *Decode(PathOf(*want.sprite), *want.sprite, want.halvings, want.large));
}

void SpriteCache::Keep(const Want& want, const SDL_Surface& pixels) {
    if (want.large) {
        // Makes room before the new texture exists, so that the old and new ones are not held
        // together needlessly.
        ReleaseStalePictures(static_cast<float>(pixels.w * pixels.h));
        const Texture texture = renderer_.CreateTexture(pixels.w, pixels.h);
        Renderer::Fill(texture, 0, 0, pixels);
        pictures_[want.sprite] = {texture, Engine::Get().clock.frame};
    } else {
        // The right side of an assignment is evaluated first, so the entry is made after `Store`
        // has had its chance to clear the map. Taking a reference to the slot beforehand would
        // leave it dangling.
        places_[want.sprite].at(want.halvings) = Store(pixels);
    }
}

TextureRegion SpriteCache::Defer(const Want& want) {
    // A sprite drawn many times in a frame is decoded only once for each size.
    if (std::ranges::find(deferred_, want) == deferred_.end()) deferred_.push_back(want);
    return {&page_, {}};
}

void SpriteCache::LoadDeferred() {
    // Emptied first, so that afterwards `HasDeferred` tells only of what the next round of drawing
    // misses.
    const std::vector<Want> wanted = std::exchange(deferred_, {});
    std::vector<std::string> paths;
    // Paths are resolved before the threads start, so that decoding needs only the file and the
    // sprite's data.
    for (const Want& want : wanted) paths.push_back(PathOf(*want.sprite));
    MakeSideBySide(
        wanted.size(), DecodingThreads(),
        [&](std::size_t i) { return Decode(paths[i], *wanted[i].sprite, wanted[i].halvings, wanted[i].large); },
        [&](std::size_t i, const Surface& pixels) { Keep(wanted[i], *pixels); });
}

Rect SpriteCache::Store(const SDL_Surface& framed) {
    stbrp_rect place{};
    place.w = framed.w;
    place.h = framed.h;
    if (!packer_ || stbrp_pack_rects(&packer_->context, &place, 1) == 0) {
        StartPage();
        stbrp_pack_rects(&packer_->context, &place, 1);
    }
    Renderer::Fill(page_, place.x, place.y, framed);
    // Leaves out the border: a framed picture 12 wide placed at 0 gives the region from 1 to 11.
    return {{place.x + 1, place.y + 1}, {place.x + place.w - 1, place.y + place.h - 1}};
}

void SpriteCache::StartPage() {
    constexpr int kHighestWithSmallPage = 900;
    const long frame = Engine::Get().clock.frame;
    // A page that fills again at once cannot hold even one screen.
    const bool tooSmall = (packer_ && frame - pageStartedInFrame_ <= 1) || Screen::Get().height > kHighestWithSmallPage;
    const int side = std::max(tooSmall ? kLargePage : kSmallPage, static_cast<int>(page_.size.x));
    // Draws still waiting refer to the old places, so they must go out before new pixels overwrite
    // the page.
    renderer_.Flush();
    // A page of the same side keeps its texture and is simply filled again. The side never
    // shrinks, and the default size of 1 makes the first call create one.
    if (side != static_cast<int>(page_.size.x)) {
        renderer_.Release(page_);
        page_ = renderer_.CreateTexture(side, side);
    }
    packer_ = std::make_unique<Packer>(side);
    places_.clear();
    pageStartedInFrame_ = frame;
}

TextureRegion SpriteCache::LocateLarge(const SpriteData& sprite) {
    if (!pictures_.contains(&sprite)) {
        const Want want{&sprite, 0, true};
        if (deferring_) return Defer(want);
        LoadNow(want);
    }
    Picture& picture = pictures_[&sprite];
    // Stamped at each draw, which is what keeps the picture from being released in this frame or
    // the next.
    picture.lastDrawnInFrame = Engine::Get().clock.frame;
    return {&picture.texture, {{0, 0}, picture.texture.size}};
}

void SpriteCache::ReleaseStalePictures(float pixelsWanted) {
    const long lastFrame = Engine::Get().clock.frame - 1;
    float total = pixelsWanted;
    for (const auto& entry : pictures_) total += Area(entry.second.texture.size);
    while (total > kPictureBudget && !pictures_.empty()) {
        const auto stalest =
            std::ranges::min_element(pictures_, {}, [](auto& entry) { return entry.second.lastDrawnInFrame; });
        // When even the stalest was drawn in this frame or the last, all the others were too. They
        // stay, and the total may then exceed the budget.
        if (stalest->second.lastDrawnInFrame >= lastFrame) return;
        // With three pictures of 1.5 million pixels and another such wanted, the total of 6
        // million falls to 4.5 million after one release, and the loop ends.
        total -= Area(stalest->second.texture.size);
        renderer_.Release(stalest->second.texture);
        pictures_.erase(stalest);
    }
}

}  // namespace kolbrix
