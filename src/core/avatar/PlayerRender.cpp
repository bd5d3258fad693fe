/*
 * Builds a footballer from three animators on one node, drawn by a single renderer, and dresses
 * them from a PlayerInfo. Build must come first, since it adds the animators that Setup fills.
 * Setup can then run again for another footballer, going through head, body and shoes in turn.
 */
#include "core/avatar/PlayerRender.h"

#include "core/avatar/ComposeHead.h"
#include "core/data/PlayerInfo.h"
#include "engine/Engine.h"
#include "engine/animation/RigLibrary.h"

namespace kolbrix {
namespace {

constexpr float kRigHeight = kAvatarHeightOnPitch * SpriteRenderer::kUnitsPerMetre;

}  // namespace

void PlayerRender::Build(PlayerAnimators& animators, float height) {
    Node& node = GetNode();
    playerAnimators = animators;
    // The same animator goes to both handles, so skins set here and motions sent through
    // PlayerAnimators reach one object.
    skeletonMechanimHead = animators.animatorHead = node.Add<Animator>();
    skeletonMechanimBody = animators.animatorBody = node.Add<Animator>();
    skeletonMechanimShoes = animators.animatorShoes = node.Add<Animator>();

    skeletonRenderer = node.Add<SkeletonRenderer>();
    skeletonRenderer->skeletons = {skeletonMechanimHead, skeletonMechanimBody, skeletonMechanimShoes};
    // A height equal to kRigHeight gives scale 1, half of it gives 0.5.
    skeletonRenderer->placement = Affine::From({0, 0}, 0, Vec2(height / kRigHeight));
}

void PlayerRender::Setup(const PlayerInfo& playerInfo, int glassesIndex, int hatIndex) {
    teamId = playerInfo.TeamId;
    nickName = playerInfo.Name;
    ComposeHead(*skeletonMechanimHead, playerInfo, glassesIndex, hatIndex);
    // From anywhere in the cycle, or two footballers would blink together.
    playerAnimators->animatorHead->Play("Blink", Random::Cosmetic().Value());
    SetupBody(playerInfo);
    SetupShoes(playerInfo);
}

void PlayerRender::SetupBody(const PlayerInfo& playerInfo) {
    // For the club BAR the path ends in Teams/BAR_SkeletonData.
    const std::string path = kSkeletonFolder + ("Teams/" + playerInfo.TeamId + "_SkeletonData");
    skeletonMechanimBody->Initialize(Service<RigLibrary>().Find(path));

    const bool keepsGoal = playerInfo.Demarcation == Structs::PlayerDemarcation::por;
    Skin skin{.name = "MixSkinBody"};
    skeletonMechanimBody->AddSkin(keepsGoal ? "KitG001" : "Kit001", skin);
    skeletonMechanimBody->SetSkin(skin);
    // The skin colour comes from an animation state, not from the skin set above, which only picks
    // the kit.
    playerAnimators->animatorBody->Play("Skin" + playerInfo.SkinColor);
}

void PlayerRender::SetupShoes(const PlayerInfo& playerInfo) {
    skeletonMechanimShoes->Initialize(&Service<RigLibrary>().Get(kSkeletonFolder + std::string("Shoes_SkeletonData")));

    Skin skin{.name = "MixSkinShoes"};
    skeletonMechanimShoes->AddSkin("Shoes" + playerInfo.Shoes, skin);
    skeletonMechanimShoes->SetSkin(skin);
}

}  // namespace kolbrix
