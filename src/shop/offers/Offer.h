#pragma once

#include <string>
#include <vector>

#include "core/data/Structs.h"
#include "engine/animation/Tween.h"
#include "platform/Store.h"
#include "ui/kit/PushButton.h"

namespace kolbrix {

class ChestPicture;
struct PurchaseReceiptInfo;

/// One card of the offers screen, which owns it. A card only asks for a purchase and celebrates it: the goods go
/// through `HandOut`, and so reach the player whatever becomes of the card.
class Offer : public Component {
public:
    static constexpr Vec2 kSize{1700, 780};

    /// Fills the card with what is on sale now. Prices are left alone unless the store is `connected`.
    virtual void Setup(bool /*connected*/) {}
    virtual void DoPopIn();
    virtual void CancelPopIn();

    void OnBuyButton();
    /// Starts showing the goods, which are credited by then.
    void GiveProducts();

    Structs::OfferTypes offerType{};
    /// The catalogue's id of the product, which also names the offer in analytics.
    std::string purchaseId;

    /// The title and the pitch under it.
    Handle<Node> heading;
    Handle<Text> offerName;
    Handle<Node> discountBack;
    Handle<Text> discountText;
    std::vector<Handle<Node>> containers;
    Handle<Text> oldCost;
    Handle<Node> barOldCost;
    Handle<PushButton> buyButton;
    Handle<Node> timerObject;
    Handle<Text> timeLeftText;
    Handle<Image> timerImage;

    // The card's colours, back to front.
    Handle<Image> gradientBack;
    Handle<Image> gradientBase;
    Handle<Image> gradientMiddle;
    Handle<Image> gradientCircle;

    // Null on a card that has no such thing.
    Handle<Text> finalCost;
    Handle<Text> amountGold;
    Handle<Text> amountGems;
    Handle<Text> amountChest;
    Handle<PushButton> buttonInfo;
    Handle<Image> teamIcon;

protected:
    struct Colors {
        Color back;
        Color base;
        Color middle;
        Color circle;
    };
    struct ChestBox {
        Handle<ChestPicture> picture;
        Handle<Text> name;
        Handle<Text> amount;
        Handle<PushButton> info;
        Handle<Image> crest;
    };

    void OnEnable() override { AddListeners(); }
    /// The listeners end by themselves.
    void OnDisable() override { CancelPopIn(); }

    /// Grows `node` from nothing, as a part of the pop-in.
    void PopIn(Node& node, float seconds, float delay, Ease ease = Ease::OutBack);
    void Paint(const Colors& colors);
    static void ShowAmount(Text& label, int amount);
    void ShowChests(Structs::ChestType chestType, int count);

    // The layout. A kind calls `BuildCard` first, then adds its products from left to right, and its button.
    /// Answers the stage at the left, for the kind's picture.
    Node& BuildCard(Structs::OfferTypes type, std::string productId, std::string_view pitchKey);
    static void AddPicture(Node& stage, std::string_view sprite);
    /// An empty box, with an amount called `amountName` over a caption.
    struct ProductBox {
        Node& box;
        Text& amount;
        Text& caption;
    };
    ProductBox AddProduct(std::string amountName);
    Text& AddGold(std::string amountName);
    Text& AddGems(std::string amountName);
    /// `suffix` ends the names of its nodes.
    ChestBox AddChestBox(const std::string& suffix);
    /// The card's one box of chests, whose button tells what they hold.
    void AddChests();
    void AddButton(ButtonLook look, std::string_view key, std::string_view icon = {});
    /// Says "Buy" until the store has named a price.
    void AddStoreButton();

private:
    void AddListeners();
    void OnGetProduct(const PurchaseReceiptInfo& info);
    void OnFailPurchase(const PurchaseReceiptInfo& info, PurchaseFailureReason reason);
    Node& BuildFace();
    void BuildPrice();

    std::vector<Tween> listTweens;
    Handle<Node> products_;
    ChestBox chests_;
};

}  // namespace kolbrix
