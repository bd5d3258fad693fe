// The cards of gold, gems, power-ups and mixed packs, and their dialogs.
#include "progression/chests/Celebration.h"
#include "shop/packs/CoinPack.h"
#include "shop/packs/GemPack.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/PowerUpPack.h"
#include "shop/store/ShopKit.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

// The coin, gem and mixed cards below share these five faces, so a change to one can show in more
// than one kind of card: `kCoinCard` is also the face of the plain mixed pack, and `kGrandCard` of
// the largest gem pack and the legendary one.
constexpr Color kCoinCard = Color::Hex(0x3FA9FF);
constexpr Color kGemCard = Color::Hex(0x8F6BFF);
constexpr Color kFreeCard = Color::Hex(0x3FD0B0);
constexpr Color kGrandCard = Color::Hex(0xFFB52E);
constexpr Color kRichCard = Color::Hex(0xFF6B7D);
/// The sixth pack of a currency is the largest.
constexpr int kGrandRank = 5;

/// Says "Buy" until the store has named a price.
PushButton& StoreButton(Node& card, const Box& box) {
    // The callers keep this button's label as their cost text, so a price written there later
    // replaces the word.
    PushButton& button = shopkit::PriceButton(card, box, /*icon=*/{});
    button.label->SetKey("Shop_Buy");
    return button;
}

// The amount is written as "x" and the number, so a reward of 5 reads "x5".
void AddRewardTile(Node& row, const OfferManager::RewardOffer& reward) {
    Node& tile = shopkit::Plate(row, "reward", at::Size(174, 170));
    // One box serves both pictures, so that `chestTop` lies exactly over `icon`.
    const Box picture = at::Top(0, -60, 136, 136);
    Image& icon = kit::Picture(tile, "icon", picture);
    ShowRewardIcon({reward.rewardType, reward.reward}, icon, kit::Picture(tile, "chestTop", picture));
    kit::Label(tile, "amount", at::BottomBand(28, 46, 8), kit::Heading(38), "x" + std::to_string(reward.reward));
}

// Steps differ only in `x`, the distance from the middle of the stepper: -170 puts one to the left
// of the number, 170 to the right.
PushButton& StepButton(Node& stepper, std::string name, float x, std::string_view icon) {
    return kit::IconButton(stepper, std::move(name), at::Center(x, -4, 116, 120), ButtonLook::Neutral, icon);
}

}  // namespace

// Copies the pack into the card's own `ShopData::Coins` part, builds the widgets and keeps their
// handles. `Setup` comes last, when the handles are filled.
void CoinPack::Build(const ShopData::Coins& pack, int index) {
    static_cast<ShopData::Coins&>(*this) = pack;
    // The rank picks the face: index 0 gets `kFreeCard`, 1 to 4 get `kCoinCard`, and 5 gets
    // `kRichCard`.
    const Color color = index == 0 ? kFreeCard : index == kGrandRank ? kRichCard : kCoinCard;
    const shopkit::CurrencyParts card = shopkit::CurrencyCard(GetNode(), color, "packName", "IconCoin", index);
    iconImage = card.iconImage;
    packName = card.name;
    labReward = card.labReward;
    // The price button and the video button are given the same box, so they cover each other when
    // both are active.
    buyButton = shopkit::PriceButton(GetNode(), card.button).OnClick(this, &CoinPack::OnBuy);
    videoButton = shopkit::VideoButton(GetNode(), card.button).OnClick(this, &CoinPack::OnClickVideo);
    labCost = buyButton->label;
    Setup(index);
}

// `BuildFrame` must run first: it creates `buyButton`, whose label becomes `costText`, and the
// dialog's title, which becomes the pack's name. It also leaves the dialog hidden, so the rest is
// added out of sight.
void BuyCurrencyPanel::Build() {
    const kit::DialogParts dialog = BuildFrame({1120, 720}, "Coins");
    coinPackName = dialog.title;
    coinPackName->GetNode().name = "coinPackName";
    costText = buyButton->label;
    costText->GetNode().name = "costText";
    buyButton->OnClick(this, [this] { BuyCoins(/*useGems=*/true); });

    picture_ = kit::Picture(shopkit::ShowcaseTile(dialog.content, kCoinCard).goods, "picture", at::Fill(14));
    kit::Caption(dialog.content, "caption", at::Right(-264, 84, 480, 170), kit::Body(38), "Shop_GoldPitch");
    currencyText = kit::Counter(dialog.content, "gold", at::Right(-250, -84, 400, 104), "IconCoin").label;
    currencyText->GetNode().name = "currencyText";
}

// Works like `CoinPack::Build`, but there is no free rank and no video button, and the pack's
// index affects only the look of the card.
void GemPack::Build(const ShopData::Gems& pack, int index) {
    static_cast<ShopData::Gems&>(*this) = pack;
    // Only index 5 stands out; 0 to 4 look alike.
    const Color color = index == kGrandRank ? kGrandCard : kGemCard;
    const shopkit::CurrencyParts card = shopkit::CurrencyCard(GetNode(), color, "gemName", "IconGem", index);
    iconImage = card.iconImage;
    gemName = card.name;
    labReward = card.labReward;
    labCost = StoreButton(GetNode(), card.button).OnClick(this, &GemPack::OnBuy).label;
    Setup();
}

// Makes the widgets but writes no name, description, price or stock. `PowerUpPack::Setup` does
// that, and it needs `powerUpId` and `cost`, which are stored here first.
void PowerUpPack::Build(int id, int gems) {
    powerUpId = id;
    cost = gems;
    Node& card = GetNode();
    shopkit::Face(card, shopkit::kTallCard, PowerUpColor(id));
    // The whole card and its price button lead to the same `OnClick`, so a tap on either opens the
    // dialog and neither buys at once.
    kit::TapArea(card, "cardButton", at::Fill()).OnClick(this, &PowerUpPack::OnClick);
    powerUpIcon = kit::Picture(shopkit::Showcase(card, at::Center(0, 146, 284, 284)), "powerUpIcon", at::Fill(34));
    // The node is kept so that `PanelShop::ShowPowerUpEffects` can switch the twinkles off and on.
    powerUpVFXInstance = celebration::Twinkles(powerUpIcon->GetNode(), "powerUpVFXInstance", {240, 240}, 4).GetNode();
    powerUpName = kit::Label(card, "powerUpName", at::TopBand(-66, 94, 20), kit::Heading(36).Upper().Wrapped());
    powerUpName->style.lineSpacing = 1.1F;

    Node& plate = shopkit::Plate(card, "plate", at::Center(0, -112, 272, 248));
    // The inset of 62 leaves the end of the plate free for the stock line.
    description = kit::Label(plate, "description", at::Fill(14, 10, 14, 62), kit::Body(33).In(kWhite));
    stock_ = kit::Label(plate, "stock", at::BottomBand(34, 44, 14), kit::Heading(33).In(palette::kGold));
    labCost = shopkit::PriceButton(card, at::Bottom(0, 84, 276, 108)).OnClick(this, &PowerUpPack::OnClick).label;
}

// Builds the dialog once for all power-ups. Picture, texts and colour stay open until
// `BuyPowerUpPanel::Setup` fills them from the card that was tapped.
void BuyPowerUpPanel::Build() {
    const kit::DialogParts dialog = BuildFrame({1120, 720}, "PowerUps");
    powerUpName = dialog.title;
    powerUpName->GetNode().name = "powerUpName";
    labCost = buyButton->label;
    labCost->GetNode().name = "labCost";
    buyButton->OnClick(this, &BuyPowerUpPanel::BuyPowerUp);

    const shopkit::TileParts showcase = shopkit::ShowcaseTile(dialog.content, kWhite);
    // Built white and kept, because `Setup` gives it the colour of the power-up on sale.
    tile_ = showcase.tile;
    powerUpIcon = kit::Picture(showcase.goods, "powerUpIcon", at::Fill(44));
    powerUpDescription = kit::Label(dialog.content, "powerUpDescription", at::Right(-264, 90, 480, 220), kit::Body(38));

    Node& stepper = kit::Picture(dialog.content, "stepper", at::Right(-264, -116, 380, 96), "Well").GetNode();
    powerUpAmount = kit::Label(stepper, "powerUpAmount", at::Fill(80, 0, 80, 0), kit::Heading(64));
    // Neither button is ever disabled; `UpdateAmount` ignores a step that would leave the allowed
    // range.
    StepButton(stepper, "lessButton", -170, "IconArrowLeft").OnClick(this, [this] { UpdateAmount(-1); });
    StepButton(stepper, "moreButton", 170, "IconArrowRight").OnClick(this, [this] { UpdateAmount(1); });
}

// Builds one of two looks. The legendary pack has its own face and second line; every other offer
// type gets the plain ones.
void OfferPack::Build(const ShopData::Pack& pack) {
    // Copied first, because `offerType`, `picture` and `rewards` are read below as the card's own
    // members.
    static_cast<ShopData::Pack&>(*this) = pack;
    const bool isLegendary = offerType == Structs::OfferTypes::LegendaryPack;
    Node& card = GetNode();
    shopkit::Face(card, shopkit::kLargeCard, isLegendary ? kGrandCard : kCoinCard);
    offerIcon =
        kit::Picture(shopkit::Showcase(card, at::Center(-180, 110, 344, 344)), "offerIcon", at::Fill(), picture);
    celebration::Twinkles(offerIcon->GetNode(), "twinkles", {340, 320}, 4);
    offerName = kit::Label(card, "offerName", at::TopBand(-60, 76, 40), kit::Heading(58).Upper());

    Node& plate = shopkit::Plate(card, "plate", at::Center(196, 112, 344, 300));
    // `item1` is made without a text, while `item2` gets a fixed caption chosen by the offer type.
    item1 = kit::Label(plate, "item1", at::TopBand(-86, 146, 16), kit::Heading(40).Wrapped().In(palette::kGold));
    item2 = kit::Caption(plate, "item2", at::BottomBand(74, 124, 14), kit::Body(33).In(kWhite),
                         isLegendary ? "Shop_OfferPack2_Item2" : "Shop_OfferPack1_Item2");

    Node& row = kit::Row(card, "rewards", at::BottomBand(236, 170), 14).GetNode();
    // One tile for each reward, in the order of the data. Three tiles of 174 with gaps of 14 take
    // 550.
    for (const OfferManager::RewardOffer& reward : rewards) AddRewardTile(row, reward);
    offerCost = StoreButton(card, at::Bottom(0, 84, 420, 108)).OnClick(this, &OfferPack::OnBuy).label;
    offerCost->GetNode().name = "offerCost";
}

}  // namespace kolbrix
