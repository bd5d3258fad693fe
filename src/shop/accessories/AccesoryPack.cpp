/*
 * Fills an accessory card and takes its item through to the sale. A tap starts either a rewarded
 * video or the confirm dialog, and both ways end in ProcessBuyAccesory, which differs only by the
 * cost it is given. The dialog copies the item's type, index and name from the card, so the card
 * must be set up first.
 */
#include "shop/accessories/AccesoryPack.h"

#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "shop/accessories/AccesoryPreview.h"
#include "shop/store/PanelShop.h"
#include "ui/kit/PushButton.h"
#include "ui/rewards/PanelGetReward.h"

namespace kolbrix {
namespace {

int AccesoryCost() {
    return GameInfo().economySettings->economyStat.accesoryCost;
}

AccesoryManager& Wardrobe() {
    return *Profile().accesoryManager;
}

}  // namespace

bool AccesoryPack::IsFree() const {
    // Both must hold: card 1 shows its price even while the day's free item is still to be had.
    return siblingIndex == 0 && Wardrobe().isFreeAccesoryAvailable;
}

void AccesoryPack::Setup(const AccesoryManager::AccesoryItem& accesoryItem, int position) {
    itemType = accesoryItem.itemType;
    index = accesoryItem.index;
    siblingIndex = position;
    // Indices start at 0 but players count from 1, so index 4 is shown as number 5.
    accesoryName->SetText(Tr("Accesory_" + NameOf(itemType), "#", index + 1));
    preview->Setup(itemType, index);
    kindIcon_->SetSprite("IconItem" + NameOf(itemType));
    buyButton->SetLook(IsFree() ? ButtonLook::Free : ButtonLook::Ok);
    labCost->SetText(IsFree() ? Tr("Button_Ad") : std::to_string(AccesoryCost()));
    iconCost->SetSprite(IsFree() ? "IconVideo" : "IconGem");
}

void AccesoryPack::OnClick() {
    if (IsFree()) {
        WatchRewardedVideo(*this, "FREEACCESORY", [this] { OnGetReward(); });
    } else {
        PanelShop::instance->panelConfirmAccesoryPurchase->Setup(*this);
    }
}

void AccesoryPack::OnGetReward() {
    // Midnight may have come during the video; it then pays for the new day's first item.
    Wardrobe().RefreshIfDue();
    PanelShop::instance->SetupAccesories();
    // Cleared before the purchase, so that the cards set up again at its end no longer offer a
    // free item.
    Wardrobe().isFreeAccesoryAvailable = false;
    BuyAccesoryPanel& dialog = *PanelShop::instance->panelConfirmAccesoryPurchase;
    dialog.Setup(*this);
    dialog.ProcessBuyAccesory(0);
}

void BuyAccesoryPanel::Setup(const AccesoryPack& accesoryPack) {
    itemType = accesoryPack.itemType;
    index = accesoryPack.index;
    accesoryName->SetText(accesoryPack.accesoryName->GetText());
    preview->Setup(itemType, index);
    Open(AccesoryCost());
}

bool BuyAccesoryPanel::IsStillSold() const {
    // Asks today's selection afresh, as it may have changed while the dialog stood open.
    return AccesoryManager::AccesoryItem{itemType, index}.IsIn(Wardrobe().currentAccesories);
}

void BuyAccesoryPanel::BuyAccesory() {
    ProcessBuyAccesory(AccesoryCost());
}

void BuyAccesoryPanel::ProcessBuyAccesory(int cost) {
    // A purchase that does not go through leaves the dialog open and reports nothing.
    if (!Buy(cost, [this] { Wardrobe().PurchaseAccesory(itemType, index); })) return;
    BuyAccesoryAnalytics(cost);
    PanelShop::instance->SetupAccesories();
    PanelGetReward::instance->Setup(Structs::RewardType::Accesory, index, 1, itemType);
    Hide();
}

void BuyAccesoryPanel::BuyAccesoryAnalytics(int cost) const {
    const std::string item = NameOf(itemType) + "_" + std::to_string(index + 1);
    // A free item costs 0: it counts as confirmed, but no gems are reported as spent.
    if (cost > 0) ReportSpent(Currency::Gems, cost, "BUYCUSTOM_" + item);
    ReportConfirmed("Accesory_" + item);
}

}  // namespace kolbrix
