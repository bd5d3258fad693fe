// The kinds of special offer. Each one's `Goods()` says what it would give at this moment, and needs no card.
#pragma once

#include "core/data/OfferData.h"
#include "shop/offers/Offer.h"

namespace kolbrix {

class HeadRender;
class PlayerRender;
struct OfferGoods;

/// Tells the purchase manager what each offer's product gives. Once, at launch.
void RegisterOfferProducts();

/// Gold, gems and chests for money, at a discount and for a limited time.
class OfferDiscounted : public Offer {
public:
    /// What the product would cost without the discount, with the store's currency sign.
    static std::string FormerPrice(const StoreProduct& product, float discount);

protected:
    void Show(const OfferData::OfferExpress& offer, bool connected);
    void BuildProducts();
};

/// A new player's first offer.
class OfferExpress : public OfferDiscounted {
public:
    static constexpr const char* kPurchaseId = "offer_express";
    static OfferGoods Goods();
    void Build();
    void Setup(bool connected) override;
};

/// Follows the express offer, once.
class OfferWelcome : public OfferDiscounted {
public:
    static constexpr const char* kPurchaseId = "offer_welcome";
    static OfferGoods Goods();
    void Build();
    void Setup(bool connected) override;
};

/// An offer whose button plays a rewarded video instead of asking for money.
class OfferVideo : public Offer {
public:
    void OnClickVideo();

protected:
    void BuildVideoButton(std::string placement, OfferGoods (*goods)());

private:
    void OnGetReward();

    std::string placement_;
    OfferGoods (*goods_)() = nullptr;
};

/// Legendary chests with some gold and gems, once a day.
class OfferLegendary : public OfferVideo {
public:
    static constexpr const char* kPurchaseId = "offer_legendary";
    static OfferGoods Goods();
    void Build();
    void Setup(bool connected) override;
};

/// An offer of the tokens that one footballer still needs to be unlocked.
class OfferFootballer : public OfferVideo {
public:
    void DoPopIn() override;
    void CancelPopIn() override;

    /// The emblem that the footballer stands before. The figure is its child.
    Handle<Image> characterBig;
    Handle<PlayerRender> playerRender;
    Handle<HeadRender> playerHead;
    Handle<Text> playerName;
    Handle<Text> amountPlayer;

protected:
    void ShowFootballer(int idCard);
    void BuildFootballer(Node& stage);

private:
    Handle<Text> tokensCaption_;
};

/// A star from the rotation of the player's club, with chests of the star's own club.
class OfferCharacter : public OfferFootballer {
public:
    static constexpr const char* kPurchaseId = "offer_character";
    static OfferGoods Goods();
    void Build();
    void Setup(bool connected) override;

    /// Makes a present of the goods. The offer stays on sale.
    void DameJugador();
};

/// A locked footballer of the player's club, with gems. Those are in the label `amountGold`.
class OfferTeam : public OfferFootballer {
public:
    static constexpr const char* kPurchaseId = "offer_team";
    static OfferGoods Goods();
    void Build();
    void Setup(bool connected) override;
};

/// Gems and two kinds of chest. No screen has this card, and nothing fills it in.
class OfferWeekend : public Offer {
public:
    static constexpr const char* kPurchaseId = "offer_weekend";
    /// It has no tab and no dates to move, and so is none of the listed types.
    static constexpr auto kType = static_cast<Structs::OfferTypes>(-1);
    static OfferGoods Goods();
    void Build();

    Handle<Text> amountChest1;
    Handle<Text> amountChest2;
    Handle<PushButton> buttonInfo1;
    Handle<PushButton> buttonInfo2;
    Handle<Image> teamIcon1;
};

}  // namespace kolbrix
