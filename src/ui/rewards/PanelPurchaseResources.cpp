/*
 * Sells gold for gems at the amount and price given to Setup. BuyResources checks the balance,
 * moves both currencies, saves, reports the two sides of the trade, runs the caller's action and
 * closes.
 */
#include "ui/rewards/PanelPurchaseResources.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "services/analytics/Report.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

void PanelPurchaseResources::Setup(int amount, int cost, Action action) {
    reward = amount;
    costGems = cost;
    currencyText->SetNumber(reward);
    costText->SetNumber(costGems);
    buyButton->GetNode().GetOrAdd<CanvasGroup>().alpha = 1;
    RewardAction = std::move(action);
    Show(0);
}

void PanelPurchaseResources::BuyResources() {
    PlayerManager& profile = Profile();
    // Having exactly the price is enough. A refusal changes nothing and leaves the dialog open
    // with its action still waiting.
    if (profile.gems() < costGems) return ShowToast("Label_NotEnoughGems", *panelPunch);
    profile.SetGems(profile.gems() - costGems);
    EventsManager::CastSpendGems(costGems);
    profile.SetGold(profile.gold() + reward);
    // Saved after both balances have changed, so this save holds the payment together with the
    // gold.
    profile.Save();

    constexpr std::string_view kItem = "BUYSOFTCOIN_Inventory";
    ReportSpent(Currency::Gems, costGems, kItem);
    ReportEarned(Currency::Gold, reward, kItem);
    if (const Action action = std::exchange(RewardAction, {})) action();
    Hide();
}

}  // namespace kolbrix
