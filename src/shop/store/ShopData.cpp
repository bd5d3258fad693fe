/*
 * Reads the shop's packs from a JSON asset, refuses to go on with a bad one, and registers what
 * the paid products give. The constructor fills the lists through the `Fields` methods and then
 * has `Check` compare them with the store's catalogue. `RegisterShopProducts` takes the lists from
 * the finished service, so what it registers has passed the check.
 */
#include "shop/store/ShopData.h"

#include <set>

#include <fmt/core.h>

#include "core/Lists.h"
#include "core/data/Field.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "services/purchases/PurchaseGrants.h"
#include "services/purchases/PurchaseStore.h"
#include "shop/offers/HandOut.h"
#include "shop/packs/GemPack.h"
#include "shop/packs/OfferPack.h"

namespace kolbrix {
namespace {

constexpr std::string_view kShopFile = "data/shop.json";

// The message leads to the entry: a gem pack `a` with no reward gives `data/shop.json:
// gemPacks[a]: a reward's amount is at least 1`.
void Require(bool holds, std::string_view list, std::string_view entry, std::string_view rule) {
    if (!holds) throw FatalError(fmt::format("{}: {}[{}]: {}", kShopFile, list, entry, rule));
}

bool IsGrantable(const OfferManager::RewardOffer& line) {
    using enum Structs::RewardType;
    // A list of what is allowed, so a new kind of reward is refused in packs until it is added
    // here.
    constexpr std::array kKinds{Gold, Gems, LegendaryChest, TeamChest, PowerUpChest};
    return line.reward > 0 && Contains(kKinds, line.rewardType);
}

}  // namespace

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
    // Reading comes first: `Check` would find nothing to object to in empty lists.
    Record::ReadAsset(kShopFile, *this);
    Check(PurchaseStore::Load());
}

void ShopData::Check(const PurchaseStore& catalogue) const {
    // One set serves gem packs and offer packs alike, so a product that stands in both lists fails
    // at its second appearance, just like one repeated within a list.
    std::set<std::string> sold;
    const auto checkProduct = [&](std::string_view list, const std::string& id) {
        Require(!catalogue.GetBundle(id).empty(), list, id, "products.json has no such product");
        Require(sold.insert(id).second, list, id, "a product is sold by one pack");
    };
    // Coin packs are paid in gems and have no product to look up. A cost of 0 is allowed, but a
    // reward of 0 is not.
    for (const Coins& pack : coinPacks) {
        Require(pack.reward > 0 && pack.cost >= 0, "coinPacks", pack.iconName, "a pack gives gold, and never gems");
    }
    for (const Gems& pack : gemPacks) {
        checkProduct("gemPacks", pack.purchaseId);
        Require(pack.reward > 0, "gemPacks", pack.purchaseId, "a reward's amount is at least 1");
    }
    for (const Pack& pack : offerPacks) {
        checkProduct("offerPacks", pack.purchaseId);
        // The test for an empty list is needed because `all_of` holds for a list without entries,
        // which would let a pack through that gives nothing.
        Require(!pack.rewards.empty() && std::ranges::all_of(pack.rewards, IsGrantable), "offerPacks", pack.purchaseId,
                "a pack gives gold, gems, or legendary, team or power-up chests");
    }
}

void ShopData::Fields(Record& record) {
    FIELD(powerUpCosts);
    FIELD(coinPacks);
    FIELD(gemPacks);
    FIELD(offerPacks);
}

void RegisterShopProducts() {
    for (const ShopData::Gems& pack : Service<ShopData>().gemPacks) {
        // The pack is captured by value, so the grant has its own copy and does not hang on the
        // loop's reference.
        Service<PurchaseGrants>().Register(pack.purchaseId, [pack](const PurchaseReceiptInfo&) {
            GemPack::Grant(pack);
            return true;
        });
    }
    for (const ShopData::Pack& pack : Service<ShopData>().offerPacks) {
        // The goods are worked out when the function is called, not at registration.
        HandOut::Sell(pack.purchaseId, pack.offerType, [pack] { return OfferPack::GoodsOf(pack); });
    }
}

}  // namespace kolbrix
