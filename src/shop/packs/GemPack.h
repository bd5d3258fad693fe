#pragma once

#include "platform/Store.h"
#include "shop/store/ShopData.h"

namespace kolbrix {

class Image;
class Text;
struct PurchaseReceiptInfo;

/// Puts the blocking overlay up and asks the store for a product.
void StartPurchase(const std::string& purchaseId);
/// The store's own wording of a price; empty for a product that it does not know.
std::string StorePrice(const std::string& purchaseId);

/// A card of gems for real money, which the shop owns. The card only starts and celebrates a purchase.
class GemPack : public Component, public ShopData::Gems {
public:
    void Build(const ShopData::Gems& pack, int index);

    /// Credits a paid pack. It needs no card, and leaves the saving to the purchase manager.
    static void Grant(const ShopData::Gems& pack);
    /// Reports a product whose grant has been saved, if it is a pack of gems.
    static void BuyGemsAnalytics(const std::string& id);

    void Setup();
    void OnBuy() { StartPurchase(purchaseId); }

    Handle<Text> gemName;
    Handle<Image> iconImage;
    Handle<Text> labReward;
    Handle<Text> labCost;

protected:
    void OnEnable() override;

private:
    void OnGetProduct(const PurchaseReceiptInfo& info);
    void OnFailPurchase(const PurchaseReceiptInfo& info, PurchaseFailureReason reason);
};

}  // namespace kolbrix
