#pragma once

#include <vector>

#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Text;

/// Pays the refund for the cards that a new season took away. The profile opens it at the end of the start-up, and
/// again at each start until the refund is collected.
class PanelUpdateVersion : public LazyPanel<PanelUpdateVersion> {
public:
    static constexpr const char* kName = "PanelUpdateVersion";
    static Node& Parent() { return MenuCanvas(); }

    void Build();
    /// `tokensReward` is by rarity; `action` runs after collecting.
    void Setup(const std::vector<int>& tokensReward, int gold, Action action = {});
    void GetRewards();

    Handle<Text> commonRewardText;
    Handle<Text> rareRewardText;
    Handle<Text> epicRewardText;
    Handle<Text> legendaryRewardText;
    Handle<Text> goldRewardText;
    int commonReward = 0;
    int rareReward = 0;
    int epicReward = 0;
    int legendaryReward = 0;
    int goldReward = 0;
    Action RewardAction;

private:
    void ReportRefund() const;
};

}  // namespace kolbrix
