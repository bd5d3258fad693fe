/*
 * Dresses a head skeleton for one footballer: it sets the rig, merges skins into one, and picks
 * the colours by playing animations on separate tracks. A star uses another rig with a single skin
 * for the whole head, while other players are put together from parts. `Initialize` must come
 * first, since it starts the skeleton afresh.
 */
#include "core/avatar/ComposeHead.h"

#include <fmt/core.h>

#include "core/data/PlayerInfo.h"
#include "engine/Engine.h"
#include "engine/animation/RigLibrary.h"
#include "engine/animation/SkeletonAnimation.h"

namespace kolbrix {
namespace {

constexpr int kSkinTrack = 0;
constexpr int kHairTrack = 1;
constexpr int kEyesTrack = 2;
/// The first kind of glasses, and of hat, is going without.
constexpr int kFirstVisibleAccessory = 2;

}  // namespace

void ComposeHead(SkeletonAnimation& head, const PlayerInfo& player, int glassesIndex, int hatIndex) {
    const std::string data = player.Star ? "HeadStars_SkeletonData" : "Head_SkeletonData";
    head.Initialize(&Service<RigLibrary>().Get(kSkeletonFolder + data));

    Skin skin{.name = "MixSkinHead"};
    if (player.Star) {
        // ID 7 with the head `A` asks for the skin `0007A`.
        head.AddSkin(fmt::format("{:04}{}", player.ID, player.Head), skin);
        head.SetAnimation(kSkinTrack, "SkinWhite", /*loop=*/false);
    } else {
        head.AddSkin("Head" + player.Head, skin);
        head.AddSkin("Hair" + player.Hair, skin);
        head.AddSkin("Eyes" + player.Eyes, skin);
        head.AddSkin("Nose" + player.Nose, skin);
        head.AddSkin("Mouth" + player.Mouth, skin);
        head.AddSkin("Beard" + player.Beard, skin);
        // The numbers 0 and 1 add no skin; 2 is the first that shows, as `Glasses002`.
        if (glassesIndex >= kFirstVisibleAccessory) head.AddSkin(fmt::format("Glasses{:03}", glassesIndex), skin);
        if (hatIndex >= kFirstVisibleAccessory) head.AddSkin(fmt::format("Hat{:03}", hatIndex), skin);
        head.SetAnimation(kSkinTrack, "Skin" + player.SkinColor, /*loop=*/false);
        head.SetAnimation(kHairTrack, "Hair" + player.HairColor, /*loop=*/false);
    }
    head.SetAnimation(kEyesTrack, "Eyes" + player.EyesColor, /*loop=*/false);
    head.SetSkin(skin);
}

}  // namespace kolbrix
