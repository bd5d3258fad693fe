#include "shop/store/ShopData.h"

#include "core/data/Field.h"
#include "engine/Engine.h"
#include "services/purchases/PurchaseGrants.h"
#include "shop/offers/HandOut.h"
#include "shop/packs/GemPack.h"
#include "shop/packs/OfferPack.h"

namespace kolbrix {

void ShopData::Coins::Fields(Record& record) {
    FIELD(iconName);
    FIELD(cost);
    FIELD(reward);
    FIELD(showAmount);
}

void ShopData::Gems::Fields(Record& record) {
    FIELD(gemSprite);
    FIELD(purchaseId);
    FIELD(reward);
    FIELD(showAmount);
}

void ShopData::Pack::Fields(Record& record) {
    FIELD(purchaseId);
    FIELD(offerType);
    FIELD(picture);
    FIELD(showAmount);
    FIELD(rewards);
}

ShopData::ShopData() {
    Record::ReadAsset("data/shop.json", *this);
}

void ShopData::Fields(Record& record) {
    FIELD(powerUpCosts);
    FIELD(coinPacks);
    FIELD(gemPacks);
    FIELD(offerPacks);
}

void RegisterShopProducts() {
    for (const ShopData::Gems& pack : Service<ShopData>().gemPacks) {
        Service<PurchaseGrants>().Register(pack.purchaseId, [pack](const PurchaseReceiptInfo&) {
            GemPack::Grant(pack);
            return true;
        });
    }
    for (const ShopData::Pack& pack : Service<ShopData>().offerPacks) {
        HandOut::Sell(pack.purchaseId, pack.offerType, [pack] { return OfferPack::GoodsOf(pack); });
    }
}

}  // namespace kolbrix
