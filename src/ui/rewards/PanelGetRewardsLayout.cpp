/*
 * Builds the gem collection screen on the shared reward stage, ties its button to GetRewards,
 * keeps the amount label and effect that Setup uses, and leaves the screen hidden until then.
 */
#include "engine/render/ParticleEffect.h"
#include "ui/rewards/PanelGetRewards.h"
#include "ui/rewards/RewardStage.h"

namespace kolbrix {

void PanelGetRewards::Build() {
    const RewardStageParts stage = BuildRewardStage(*this, "collectButton", "Reward_Collect");
    stage.button.OnClick(this, &PanelGetRewards::GetRewards);
    rewardVFX = stage.rewardVFX;
    kit::Picture(stage.prize, "gems", at::Center(0, 60, 480, 480), "Shop_GemsPack3");
    rewardText = kit::Label(stage.prize, "rewardText", at::Center(0, -220, 600, 150), kit::Heading(120));
    SetActive(false);
}

}  // namespace kolbrix
