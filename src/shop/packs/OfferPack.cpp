/*
 * Turns a pack of the shop's data into goods to hand out, and runs the card that sells it.
 * OnEnable listens to the store and fills the card, and OnBuy starts the purchase. When the store
 * reports this card's product, the card lifts the overlay and presents the goods through HandOut.
 */
#include "shop/packs/OfferPack.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/HandOut.h"
#include "shop/packs/GemPack.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {

using Structs::OfferTypes;
using Structs::RewardType;

OfferGoods OfferPack::GoodsOf(const ShopData::Pack& pack) {
    // A purchaseId of "abc" is reported under "OFFER_abc".
    OfferGoods goods{pack.purchaseId, "OFFER_" + pack.purchaseId, {}, pack.showAmount, /*reportsEachChest=*/false};
    for (const OfferManager::RewardOffer& reward : pack.rewards) {
        OfferGoods::Line& line = goods.lines.emplace_back(OfferGoods::Line{reward});
        const RewardType type = reward.rewardType;
        if (type == RewardType::LegendaryChest || type == RewardType::TeamChest || type == RewardType::PowerUpChest) {
            // The result of ChestOf is used without a check, so a type added to the condition
            // above must have a chest.
            line.chestType = ToInt(*Structs::ChestOf(type));
        }
    }
    return goods;
}

void OfferPack::OnEnable() {
    Listen(PurchaseManager::OnPurchaseProduct, &OfferPack::OnGetProduct);
    Listen(PurchaseManager::OnPurchaseProductFailed, &OfferPack::OnFailPurchase);
    // The store's connection flag goes straight to Setup, which fills in the price once there is
    // one.
    Listen(PurchaseManager::OnConnectFinishedAction, &OfferPack::Setup);
    // Holds the translated product name, despite its own name, and must be set before Setup shows
    // it.
    offerSprite = Tr("Product_" + purchaseId);
    // The store has usually connected long before the shop is first opened.
    Setup(PurchaseManager::instance->isConnected);
}

void OfferPack::Setup(bool connected) {
    offerName->SetText(offerSprite);
    if (connected) offerCost->SetText(StorePrice(purchaseId));
    if (offerType == OfferTypes::LegendaryPack) item1->SetText(Tr("Shop_OfferPack2_Item1", "#", "x3"));
    if (offerType == OfferTypes::WelcomePack) item1->SetKey("Shop_OfferPack1_Item1");
}

void OfferPack::OnBuy() {
    StartPurchase(purchaseId);
}

void OfferPack::OnGetProduct(const PurchaseReceiptInfo& info) {
    if (info.productId != purchaseId) return;
    ShowPanelManager::Show(false);
    GiveProducts();
}

void OfferPack::GiveProducts() {
    // Passes just the card's position, so what is presented does not come from this card.
    HandOut::Present(GetNode().WorldPosition());
}

void OfferPack::OnFailPurchase(const PurchaseReceiptInfo& /*info*/, PurchaseFailureReason /*reason*/) {
    ShowPanelManager::Show(false);
    ShowToast("Label_PurchaseFail");
}

}  // namespace kolbrix
