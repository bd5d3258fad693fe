/*
 * Fills the refund dialog and pays it out. Setup copies the amounts into the panel's fields and
 * labels, then shows it. GetRewards hands those same fields to the profile, so what is credited is
 * what the labels read, and then plays the gold burst, reports the amounts, runs the caller's
 * action and hides the panel. Setup has to come before GetRewards, which takes no amounts of its
 * own.
 */
#include "ui/popups/PanelUpdateVersion.h"

#include "core/profile/PlayerManager.h"
#include "engine/ui/Text.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

using Structs::CardRarity;
using Structs::RewardType;

void PanelUpdateVersion::Setup(const std::vector<int>& tokensReward, int gold, Action action) {
    // A list too short to hold a rarity counts as 0 for it, so an empty vector shows four zeros
    // instead of reading past its end.
    const auto tokensOf = [&](CardRarity rarity) {
        return ToIndex(rarity) < tokensReward.size() ? tokensReward[ToIndex(rarity)] : 0;
    };
    commonReward = tokensOf(CardRarity::Common);
    rareReward = tokensOf(CardRarity::Rare);
    epicReward = tokensOf(CardRarity::Epic);
    legendaryReward = tokensOf(CardRarity::Legendary);
    goldReward = gold;
    RewardAction = std::move(action);

    commonRewardText->SetNumber(commonReward);
    rareRewardText->SetNumber(rareReward);
    epicRewardText->SetNumber(epicReward);
    legendaryRewardText->SetNumber(legendaryReward);
    goldRewardText->SetNumber(goldReward);
    Show(0);
}

void PanelUpdateVersion::GetRewards() {
    // What is on show settles the profile's debt, in the very save that credits it.
    PlayerManager& profile = Profile();
    profile.previousSeasonTokens = {commonReward, rareReward, epicReward, legendaryReward};
    profile.previousSeasonGold = goldReward;
    profile.CollectSeasonRefund();

    ShowCurrencyBurst(Currency::Gold, goldReward, goldRewardText->GetNode().WorldPosition());
    ReportRefund();
    // The member is emptied before the call, so a second press cannot run the action again.
    if (const Action action = std::exchange(RewardAction, {})) action();
    Hide();
}

void PanelUpdateVersion::ReportRefund() const {
    const std::pair<RewardType, int> lines[] = {{RewardType::CommonTokens, commonReward},
                                                {RewardType::RareTokens, rareReward},
                                                {RewardType::EpicTokens, epicReward},
                                                {RewardType::LegendaryTokens, legendaryReward},
                                                {RewardType::Gold, goldReward}};
    for (const auto& [type, amount] : lines) {
        // Rarities with nothing to refund are left out of the report.
        if (amount > 0) ReportReward(NameOf(type), amount, "UPDATEVERSION");
    }
}

}  // namespace kolbrix
