#pragma once

#include <string>
#include <utility>

#include "core/avatar/PlayerAnimators.h"
#include "engine/animation/SkeletonRenderer.h"

namespace kolbrix {

struct PlayerInfo;

/// From the soles to the crown of the head, in metres, of a footballer of ordinary size.
inline constexpr float kAvatarHeightOnPitch = 1.15F;
/// For `skeletonRenderer->rimLight`: it lifts a footballer on the pitch off the crowd behind.
inline constexpr Color kRimLightOnPitch = Color::Hex(0xFFF7E0);

/// A footballer's whole figure: the head, the body in the club's kit, and the boots. Made by `AddAvatar`.
class PlayerRender : public Component {
public:
    void Build(PlayerAnimators& animators, float height);

    /// Replaces all of the footballer shown before, and stands at ease. For the custom footballer the two numbers are
    /// the profile's indices plus one; everyone else passes 0.
    void Setup(const PlayerInfo& playerInfo, int glassesIndex, int hatIndex);

    Handle<PlayerAnimators> playerAnimators;
    std::string teamId;
    std::string nickName;
    Handle<SkeletonAnimation> skeletonMechanimHead;
    Handle<SkeletonAnimation> skeletonMechanimBody;
    Handle<SkeletonAnimation> skeletonMechanimShoes;
    Handle<SkeletonRenderer> skeletonRenderer;

private:
    void SetupBody(const PlayerInfo& playerInfo);
    void SetupShoes(const PlayerInfo& playerInfo);
};

/// Makes an avatar on a new child of `parent`, with its feet at the origin, facing right, and `height` of the parent's
/// units tall without hair or hat. Its `Animators` are on the same node. It shows nothing until it is set up.
template <std::derived_from<PlayerAnimators> Animators>
PlayerRender& AddAvatar(Node& parent, std::string name, float height) {
    const auto build = [height](Node& node) { node.Add<PlayerRender>().Build(node.Add<Animators>(), height); };
    Node& avatar = parent.Instantiate(std::move(name), build);
    return *avatar.Get<PlayerRender>();
}

}  // namespace kolbrix
