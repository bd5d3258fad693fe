#pragma once

#include "platform/Store.h"
#include "shop/store/ShopData.h"

namespace kolbrix {

class Image;
class Text;
struct OfferGoods;
struct PurchaseReceiptInfo;

/// A card that sells gold, gems and chests together for real money; the shop owns it. The goods go through `HandOut`,
/// and so reach the player whatever becomes of the card.
class OfferPack : public Component, public ShopData::Pack {
public:
    void Build(const ShopData::Pack& pack);

    static OfferGoods GoodsOf(const ShopData::Pack& pack);

    void Setup(bool connected);
    void OnBuy();
    /// Starts showing the goods, which the purchase has credited by then.
    void GiveProducts();
    /// The card lists all of its contents, so there is nothing more to show.
    void OnClickInfo() {}

    /// The title, as it is shown.
    std::string offerSprite;
    Handle<Text> offerName;
    Handle<Text> offerCost;
    Handle<Image> offerIcon;
    Handle<Text> item1;
    Handle<Text> item2;

protected:
    void OnEnable() override;

private:
    void OnGetProduct(const PurchaseReceiptInfo& info);
    void OnFailPurchase(const PurchaseReceiptInfo& info, PurchaseFailureReason reason);
};

}  // namespace kolbrix
