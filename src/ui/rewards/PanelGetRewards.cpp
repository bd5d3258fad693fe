/*
 * Shows an amount to collect and pays it out on the button. Setup stores the amount, the icon
 * count and the action; GetRewards credits them if the type is gems, then runs the action and
 * hides the panel.
 */
#include "ui/rewards/PanelGetRewards.h"

#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "ui/rewards/PanelGetReward.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void PanelGetRewards::Setup(Structs::RewardType type, int amount, int icons, Action action) {
    rewardType = type;
    reward = amount;
    showAmount = icons;
    RewardAction = std::move(action);
    rewardText->SetNumber(reward);
    Show(0);
    rewardVFX->Play();
}

void PanelGetRewards::GetRewards() {
    if (rewardType == Structs::RewardType::Gems) {
        CreditCurrency(Currency::Gems, reward, GetNode().WorldPosition(), showAmount);
    }
    ReportEarned(Currency::Gems, reward, "GETREWARDS");
    ReportRewardView(rewardType);
    // Taken out before the call, so one Setup runs its action once at most.
    if (const Action action = std::exchange(RewardAction, {})) action();
    Hide();
}

}  // namespace kolbrix
