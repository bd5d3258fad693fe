#pragma once

#include "core/data/Structs.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class AccesoryPreview;
class CardChest;
class ParticleEffect;
class RewardItem;
class Text;

/// Shows one reward until the player accepts it. It credits nothing: the caller has, or lets `GrantReward` do both.
class PanelGetReward : public LazyPanel<PanelGetReward> {
public:
    static constexpr const char* kName = "PanelGetReward";
    static Node& Parent() { return MenuCanvas(); }

    void Build();

    /// Fills the screen and shows it. `idCard` is a card id, a power-up, or an accessory's variant of `itemType`.
    void Setup(Structs::RewardType rewardType, int idCard, int amount, Structs::ItemTypes itemType = {});
    void Accept();

    Handle<Node> powerUp;
    Handle<Image> icon;
    Handle<Text> powerUpName;
    Handle<Text> amountText;
    Handle<CardChest> card;
    Handle<RewardItem> rewardItem;
    Handle<Node> buttonItem;
    Handle<AccesoryPreview> accessory;
    Handle<ParticleEffect> rewardVFX;

private:
    void ShowCard(Structs::RewardType rewardType, int idCard, int amount);
    void ShowPowerUp(int id, int amount);
};

/// The analytics' view of a screen that shows a reward of this kind.
void ReportRewardView(Structs::RewardType rewardType);

}  // namespace kolbrix
