/*
 * Lays a picture over a whole square and a label across its bottom third; Setup fills in both, so
 * it must come after Build.
 */
#include "ui/rewards/RewardItem.h"

#include "ui/kit/Kit.h"

namespace kolbrix {

void RewardItem::Build(float side) {
    GetNode().size = {side, side};
    rewardIcon = kit::Picture(GetNode(), "rewardIcon", at::Fill());
    rewardAmount = kit::Label(GetNode(), "rewardAmount", at::BottomBand(0, side / 3), kit::Heading(side / 4));
}

void RewardItem::Setup(Sprite sprite, int amount) {
    rewardAmount->SetText("+" + std::to_string(amount));
    rewardIcon->sprite = sprite;
}

}  // namespace kolbrix
