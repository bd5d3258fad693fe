#pragma once

#include <array>
#include <string>
#include <vector>

#include "shop/offers/OfferManager.h"

namespace kolbrix {

struct PurchaseStore;

/// What the shop's packs cost and give, from `data/shop.json`. An engine service.
struct ShopData {
    /// A pack's picture and the key of its name are one name. `showAmount` is the number of icons in its burst.
    struct Coins {
        std::string iconName;
        int cost = 0;
        int reward = 0;
        int showAmount = 1;

        void Fields(Record& record);
    };

    struct Gems {
        std::string gemSprite;
        std::string purchaseId;
        int reward = 0;
        int showAmount = 1;

        void Fields(Record& record);
    };

    struct Pack {
        std::string purchaseId;
        Structs::OfferTypes offerType{};
        std::string picture;
        int showAmount = 1;
        std::vector<OfferManager::RewardOffer> rewards;

        void Fields(Record& record);
    };

    ShopData();

    /// In gems, by power-up.
    std::array<int, 5> powerUpCosts{};
    /// The first is given for a video.
    std::vector<Coins> coinPacks;
    std::vector<Gems> gemPacks;
    std::vector<Pack> offerPacks;

    /// Throws a `FatalError` that names the first pack that cannot be bought or gives nothing. Loading calls it.
    void Check(const PurchaseStore& catalogue) const;
    void Fields(Record& record);
};

/// Tells the purchase manager what the shop's products give. Called at launch, since a purchase that was paid in an
/// earlier run is granted whether or not the shop is opened.
void RegisterShopProducts();

}  // namespace kolbrix
