/*
 * Builds the single-reward screen on the shared reward stage, which supplies the accept button,
 * the effect and the prize area. The views for cards, power-ups and accessories are all made here,
 * one over the other, and PanelGetReward::Setup later turns on the one it needs.
 */
#include "engine/render/ParticleEffect.h"
#include "progression/chests/CardChest.h"
#include "shop/accessories/AccesoryPreview.h"
#include "ui/rewards/PanelGetReward.h"
#include "ui/rewards/RewardItem.h"
#include "ui/rewards/RewardStage.h"

namespace kolbrix {

void PanelGetReward::Build() {
    const RewardStageParts stage = BuildRewardStage(*this, "acceptButton", "Reward_Accept");
    stage.button.OnClick(this, &PanelGetReward::Accept);
    rewardVFX = stage.rewardVFX;

    card = stage.prize.Instantiate<CardChest>("card");
    card->GetNode().scale = {1.35F, 1.35F};
    rewardItem = stage.prize.Instantiate<RewardItem>("rewardItem", 400.0F);

    // The group is what Setup switches, so the disc and the name, both inside it, appear and
    // vanish together.
    powerUp = kit::Group(stage.prize, "powerUp");
    Node& disc = kit::Picture(*powerUp, "disc", at::Center(0, 50, 440, 440), "RoundFree").GetNode();
    icon = kit::Picture(disc, "icon", at::Center(0, 28, 280, 280));
    amountText = kit::Label(disc, "amount", at::BottomRight(-30, 70, 240, 130), kit::Heading(104));
    powerUpName = kit::Label(*powerUp, "powerUpName", at::Center(0, -230, 900, 90), kit::Heading(68).Upper());

    // The caption belongs to this group as well, and so shows for accessories alone.
    buttonItem = kit::Group(stage.prize, "buttonItem");
    Node& tile = kit::Picture(*buttonItem, "tile", at::Center(0, 44, 480, 480), "PanelLight").GetNode();
    accessory = tile.Instantiate<AccesoryPreview>("accessory", 330.0F);
    accessory->GetNode().position.y = -10;
    kit::Caption(*buttonItem, "caption", at::Center(0, -250, 1100, 70), kit::Heading(50), "Reward_NewAccessory");
    // Hidden until Setup has a reward to show.
    SetActive(false);
}

}  // namespace kolbrix
