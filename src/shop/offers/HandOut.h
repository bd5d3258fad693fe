#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/offers/OfferManager.h"

namespace kolbrix {

/// All that one offer or pack gives, in the order in which the player sees it.
struct OfferGoods {
    /// `Gold`, `Gems`, `Player` (tokens for `idCard`) and the chests are granted; any other kind is only reported.
    struct Line : OfferManager::RewardOffer {
        int idCard = 0;
        /// The `ChestType` of a line of chests, whatever its `rewardType`; -1 for any other line.
        int chestType = -1;
        /// A team chest without one is for the club that the shop has when it opens.
        std::string teamId;
        int chestsOpened = 0;

        std::optional<Structs::ChestType> Chest() const;
        void Fields(Record& record);
    };

    /// The `offer_id` and the `source_id` of its analytics.
    std::string offerId;
    std::string sourceId;
    std::vector<Line> lines;
    /// The icons in a burst; 0 for the usual number.
    int showAmount = 0;
    /// The special offers report each chest as it opens; the shop's packs report a line when it is done.
    bool reportsEachChest = true;

    // An amount of 0 or less adds no line.
    OfferGoods& GiveGold(int amount);
    OfferGoods& GiveGems(int amount);
    OfferGoods& GiveCards(int idCard, int amount);
    OfferGoods& GiveChests(Structs::ChestType chestType, int count, std::string teamId = {});

    void Fields(Record& record);
};

/// Gets an offer's goods to the player so that no kill can lose or double them. `Credit` pays in what can be paid at
/// once and stores the rest; this component, of the menu scene, then shows the bursts, opens the chests one by one and
/// sends the analytics. What a closed game left unopened it takes up at the next start.
///
/// For money, register at launch: `HandOut::Sell("offer_express", OfferTypes::ExpressPack, ExpressGoods)`, and call
/// `Present` from the card when the purchase is reported. For a video call `Credit`, then `Present`.
class HandOut : public Singleton<HandOut> {
public:
    /// The preference that lists the goods still to be shown.
    static constexpr const char* kOwedKey = "OFFER_HANDOUTS";

    /// Registers a product's grant. `goods` is asked at the moment of the grant, and must need no screen.
    static void Sell(const std::string& productId, Structs::OfferTypes offerType, std::function<OfferGoods()> goods);
    /// Shows nothing. With `bought`, that offer is moved on in the same save, after the goods are credited.
    static void Credit(OfferGoods goods, std::optional<Structs::OfferTypes> bought);
    /// Starts showing what is owed, with bursts from a world position. When no card asks, a purchase is shown from the
    /// middle of the screen a frame later.
    static void Present(Vec2 origin);
    /// Whether goods are waiting or being shown.
    static bool IsBusy();
    /// Whether goods are being shown or are about to be, which holds the home screen's pop-ups back. It ends with the
    /// routine that shows them, however that ends; what a dead routine leaves owed waits for the next `Present`.
    static bool IsShowing();

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;

private:
    void PresentSoon();
    Routine GiveProductsRoutine();
    void OpenChest(const OfferGoods& goods, const OfferGoods::Line& line);
    void FinishLine(const OfferGoods& goods, const OfferGoods::Line& line);
    /// The toast for a footballer who joins, once nothing that says the same is in the way, and once the goods are all
    /// handed out, their chests too.
    Routine WelcomeFootballerRoutine(int idCard);
    void CanNextReward() { nextReward = true; }
    bool CanContinue() const { return nextReward; }

    Task presenting_;
    Task presentingSoon_;
    Vec2 origin_{0, 0};
    /// The player has closed the chest that was opened last.
    bool nextReward = true;
};

}  // namespace kolbrix
