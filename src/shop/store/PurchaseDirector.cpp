#include "shop/store/PurchaseDirector.h"

#include "services/purchases/PurchaseManager.h"
#include "shop/offers/PanelOffers.h"
#include "shop/packs/GemPack.h"
#include "shop/store/PanelShop.h"

namespace kolbrix {

void PurchaseDirector::Start() {
    // Not from the card, which may be hidden, nor from the grant, which is repeated until it can be saved.
    Listen(PurchaseManager::OnPurchaseProduct,
           [](const PurchaseReceiptInfo& info) { GemPack::BuyGemsAnalytics(info.productId); });
    StartRoutine(WaitForStore());
}

Routine PurchaseDirector::WaitForStore() {
    while (!PurchaseManager::instance->isConnected) co_await EndOfFrame();
    co_await EndOfFrame();
    SetupPurchases();
}

void PurchaseDirector::SetupPurchases() {
    if (PanelShop::IsIntantiate()) {
        for (const Handle<GemPack>& card : PanelShop::instance->itemGemList) card->Setup();
    }
    if (PanelOffers::IsIntantiate()) PanelOffers::instance->Setup();
    PurchaseManager::instance->ReadyListeners();
}

}  // namespace kolbrix
