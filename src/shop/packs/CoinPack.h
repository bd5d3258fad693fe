// The shop's cards of gold, which the shop owns, and the dialog that sells gold for gems.
#pragma once

#include "shop/store/GemsDialog.h"
#include "shop/store/ShopData.h"

namespace kolbrix {

class Image;
class Text;

class CoinPack : public Component, public ShopData::Coins {
public:
    void Build(const ShopData::Coins& pack, int index);

    /// The card at index 0 gives its gold for a video, as often as the player likes.
    void Setup(int index);
    void OnBuy();
    void OnClickVideo();
    void OnGetReward();

    Handle<Image> iconImage;
    Handle<Text> labReward;
    Handle<Text> labCost;
    Handle<Text> packName;
    Handle<PushButton> buyButton;
    Handle<PushButton> videoButton;
};

class BuyCurrencyPanel : public GemsDialog {
public:
    void Build();

    void Setup(CoinPack& coinPack);
    /// False after a video.
    void BuyCoins(bool useGems);

    Handle<Text> currencyText;
    Handle<Text> costText;
    Handle<Text> coinPackName;
    Handle<CoinPack> packSelected;

private:
    Handle<Image> picture_;
};

}  // namespace kolbrix
