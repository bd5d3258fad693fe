#pragma once

#include "core/data/Structs.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class ParticleEffect;
class Text;

/// Offers a number of gems and, unlike `PanelGetReward`, credits them itself when they are collected. It credits no
/// other kind of reward.
class PanelGetRewards : public LazyPanel<PanelGetRewards> {
public:
    static constexpr const char* kName = "PanelGetRewards";
    static Node& Parent() { return MenuCanvas(); }

    void Build();
    /// `icons` is how many fly to the counter; `action` runs after collecting.
    void Setup(Structs::RewardType type, int amount, int icons, Action action = {});
    void GetRewards();

    Handle<Text> rewardText;
    Structs::RewardType rewardType{};
    int reward = 0;
    int showAmount = 0;
    Handle<ParticleEffect> rewardVFX;
    Action RewardAction;
};

}  // namespace kolbrix
