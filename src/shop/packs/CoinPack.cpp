/*
 * Fills the cards of gold and carries out their sale, for gems or for a video. Both ways end in
 * BuyCurrencyPanel::BuyCoins, so the credit, the burst of coins and the reports are written once.
 * The dialog works on the card that its Setup was last given, so Setup must come before BuyCoins.
 */
#include "shop/packs/CoinPack.h"

#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "services/ads/RewardedVideo.h"
#include "shop/store/PanelShop.h"
#include "ui/kit/PushButton.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void CoinPack::Setup(int index) {
    videoButton->SetActive(index == 0);
    buyButton->SetActive(index > 0);
    // One name serves both as the text key and as the sprite.
    packName->SetKey(iconName);
    iconImage->SetSprite(iconName);
    labReward->SetText("x" + std::to_string(reward));
    labCost->SetNumber(cost);
}

void CoinPack::OnBuy() {
    PanelShop::instance->panelConfirmCoinPurchase->Setup(*this);
}

void CoinPack::OnClickVideo() {
    WatchRewardedVideo(*this, "FREECOINS", [this] { OnGetReward(); });
}

void CoinPack::OnGetReward() {
    BuyCurrencyPanel& dialog = *PanelShop::instance->panelConfirmCoinPurchase;
    // Selects this card, without which BuyCoins would credit the one chosen before.
    dialog.Setup(*this);
    dialog.BuyCoins(/*useGems=*/false);
}

void BuyCurrencyPanel::Setup(CoinPack& coinPack) {
    packSelected = coinPack;
    coinPackName->SetText(coinPack.packName->GetText());
    currencyText->SetNumber(coinPack.reward);
    picture_->sprite = coinPack.iconImage->sprite;
    Open(coinPack.cost);
}

void BuyCurrencyPanel::BuyCoins(bool useGems) {
    const CoinPack& pack = *packSelected;
    // A video makes the cost 0 but takes the same path. When Buy returns false, the burst and the
    // reports are skipped and the dialog is not hidden.
    if (!Buy(useGems ? pack.cost : 0, [&] { Profile().SetGold(Profile().gold() + pack.reward); })) return;
    if (!useGems) PlaySfx(&SoundBank::purchaseSound);
    ShowCurrencyBurst(Currency::Gold, pack.reward, pack.GetNode().WorldPosition(), pack.showAmount);

    const std::string item = "BUYSOFTCOIN_" + coinPackName->GetText();
    if (useGems) ReportSpent(Currency::Gems, pack.cost, item);
    ReportEarned(Currency::Gold, pack.reward, item);
    ReportConfirmed(pack.iconName);
    Hide();
}

}  // namespace kolbrix
