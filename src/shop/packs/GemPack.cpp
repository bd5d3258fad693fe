/*
 * Starts purchases from the store, credits packs of gems and shows the result on their cards.
 * Crediting and celebrating are separate: Grant changes the balance without a card, while
 * OnGetProduct plays the sound and the burst and leaves the balance alone. The overlay that
 * StartPurchase puts up is taken down by the listeners, on success or failure.
 */
#include "shop/packs/GemPack.h"

#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/store/GemsDialog.h"
#include "ui/panels/ShowPanelManager.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void StartPurchase(const std::string& purchaseId) {
    ShowPanelManager::Show(true);
    PurchaseManager::instance->Purchase(purchaseId);
}

std::string StorePrice(const std::string& purchaseId) {
    const StoreProduct* product = PurchaseManager::instance->GetProductById(purchaseId);
    // Null means that the store does not know the product, and the label then gets an empty text.
    return product ? product->localizedPriceString : "";
}

void GemPack::Grant(const ShopData::Gems& pack) {
    Profile().SetGems(Profile().gems() + pack.reward);
}

void GemPack::BuyGemsAnalytics(const std::string& id) {
    for (const ShopData::Gems& pack : Service<ShopData>().gemPacks) {
        if (pack.purchaseId != id) continue;
        // This event carries the balance from before the purchase.
        SetAnalytics(INT_PARAMS::balance_gem, Profile().gems() - pack.reward);
        ReportEarned(Currency::Gems, pack.reward, "IAP_" + id);
        SetAnalytics(INT_PARAMS::balance_gem, Profile().gems());
    }
}

void GemPack::OnEnable() {
    Listen(PurchaseManager::OnPurchaseProduct, &GemPack::OnGetProduct);
    Listen(PurchaseManager::OnPurchaseProductFailed, &GemPack::OnFailPurchase);
}

void GemPack::Setup() {
    gemName->SetKey(gemSprite);
    iconImage->SetSprite(gemSprite);
    labReward->SetText("x" + std::to_string(reward));
    // Before the store connects, the label keeps the text it has.
    if (PurchaseManager::instance->isConnected) labCost->SetText(StorePrice(purchaseId));
}

void GemPack::OnGetProduct(const PurchaseReceiptInfo& info) {
    // Each enabled card hears of each purchase, so the others must drop out here.
    if (info.productId != purchaseId) return;
    ShowPanelManager::Show(false);
    PlaySfx(&SoundBank::purchaseSound);
    ShowCurrencyBurst(Currency::Gems, reward, GetNode().WorldPosition(), showAmount);
}

void GemPack::OnFailPurchase(const PurchaseReceiptInfo& /*info*/, PurchaseFailureReason /*reason*/) {
    ShowPanelManager::Show(false);
    // Every card hears of every failure, and six buzzers at once would be deafening.
    if (GetNode().SiblingIndex() == 0) Refuse("Label_PurchaseFail");
}

}  // namespace kolbrix
