// The offers' cards: a picture on a stage at the left; the title, the products and the price at the right.
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "progression/cards/HeadRender.h"
#include "progression/chests/Celebration.h"
#include "progression/chests/ChestPicture.h"
#include "shop/offers/HandOut.h"
#include "shop/offers/OfferKinds.h"
#include "shop/offers/PanelOffers.h"
#include "shop/store/ShopKit.h"
#include "ui/kit/Timer.h"

namespace kolbrix {
namespace {

using Structs::OfferTypes;

// The middles of the two halves, from the middle of the card.
constexpr float kStageX = -510;
constexpr float kDealX = 300;
constexpr float kPriceY = -282;
// Three boxes with two gaps of 22 take 3 * 316 + 2 * 22 = 992 of the 1000 that the row has.
constexpr Vec2 kProductBox{316, 380};
/// The title and the pitch, from the left of the deal to short of the discount's starburst.
constexpr float kHeadingLeft = -196;
constexpr float kHeadingWidth = 830;
/// Of a product's picture, from the middle of its box.
constexpr float kGoodsY = 56;

void AddHeap(Node& box, std::string_view sprite) {
    kit::Picture(box, "picture", at::Center(0, kGoodsY, 256, 256), sprite);
}

}  // namespace

// Makes the parts that the cards have in common and returns the stage for the caller to fill. Each
// `Build` must call it first: `Paint`, `AddProduct` and `BuildVideoButton` work on the gradients,
// the row and the label made here.
Node& Offer::BuildCard(OfferTypes type, std::string productId, std::string_view pitchKey) {
    offerType = type;
    // `productId` is moved from, so the title's key below has to be made from `purchaseId`.
    purchaseId = std::move(productId);
    Node& card = GetNode();
    card.size = kSize;
    Node& stage = BuildFace();

    // `at::Center` wants the middle of the heading: -196 + 830 / 2 = 219.
    constexpr float kHeadingX = kHeadingLeft + kHeadingWidth / 2;
    // The title from 256 to 352 above the middle of the card, and the pitch from 208 under it.
    heading = kit::Group(card, "heading", at::Center(kHeadingX, 280, kHeadingWidth, 144));
    offerName = kit::Caption(*heading, "offerName", at::Center(0, 24, kHeadingWidth, 96),
                             kit::Heading(78).Upper().Left().In(palette::kGold), "Product_" + purchaseId);
    kit::Caption(*heading, "pitch", at::Center(0, -48, kHeadingWidth, 48), kit::Heading(34).Left(), pitchKey);
    products_ = kit::Row(card, "products", at::Center(kDealX, -2, 1000, kProductBox.y), 22).GetNode();
    BuildPrice();

    const kit::TimerParts timer = kit::Timer(card, "timerObject", at::Center(kStageX + 6, -318, 340, 72));
    timerObject = timer.root.GetNode();
    timerImage = timer.ring;
    timeLeftText = timer.label;
    // Cards begin hidden, as `PanelOffers` takes the first active card for the one shown.
    SetActive(false);
    return stage;
}

// The wide glows and the rays lie in the masked window, which cuts them off at its edges. The
// stage and the twinkles are children of the card itself, so a figure may reach past the window.
Node& Offer::BuildFace() {
    Node& card = GetNode();
    gradientBack = kit::Picture(card, "gradientBack", at::Fill(), "ShopCard");
    gradientBase = kit::Picture(card, "gradientBase", at::Fill(18, 18, 18, 34), "Rounded");
    Node& window = kit::Group(card, "window", at::Fill(20, 20, 20, 36));
    window.Add<Mask>();
    gradientMiddle = kit::Picture(window, "gradientMiddle", at::Center(kStageX + 120, 0, 2200, 1500), "FxGlow");
    gradientMiddle->fit = Image::Fit::Stretch;
    kit::Rays(window, "rays", at::Center(kStageX, 30, 1700, 1700), kWhite.WithAlpha(0.42F));
    gradientCircle = kit::Picture(window, "gradientCircle", at::Center(kStageX, 30, 820, 820), "FxGlow");
    kit::Picture(window, "pattern", at::Right(-410, 0, 820, 730), "OfferPattern");

    Node& stage = kit::Group(card, "stage", at::Center(kStageX, 30, 600, 600));
    // The twinkles have a place of their own and stay at height 30 when a `Build` lowers the
    // stage.
    celebration::Twinkles(card, "twinkles", {600, 620}, 7).GetNode().position = {kStageX, 30};
    return stage;
}

void Offer::BuildPrice() {
    Node& card = GetNode();
    // The group has no size and is only an origin: -378 puts the old price at 300 - 378 = -78 from
    // the middle of the card.
    Node& price = kit::Group(card, "price", at::Center(kDealX, kPriceY, 0, 0));
    oldCost = kit::Label(price, "oldCost", at::Center(-378, 6, 230, 72), kit::Heading(62));
    barOldCost = kit::Picture(price, "barOldCost", at::Center(-378, 4, 220, 60), "OfferStrike").GetNode();
    // Hidden until `OfferDiscounted::Show` has a store price from which to work out the former
    // one.
    barOldCost->SetActive(false);

    discountBack = kit::Picture(card, "discountBack", at::TopRight(-70, -84, 230, 230), "Starburst").GetNode();
    // The text is a child of the starburst and tilts with it.
    discountBack->rotation = -12;
    discountText = kit::Label(*discountBack, "discountText", at::Center(0, 4, 160, 76), kit::Heading(58).Upper());
}

void Offer::AddButton(ButtonLook look, std::string_view key, std::string_view icon) {
    // The pop-in scales the button itself.
    Node& breathing = kit::Group(GetNode(), "breathing", at::Center(kDealX, kPriceY, 0, 0));
    // Pulse and pop-in thus each have a node to scale, and neither overwrites the other's value.
    kit::Pulse(breathing, 1.035F);
    // An icon needs the wider button: the video button gets 660, and the store button, which has
    // none, 480.
    buyButton = kit::Button(breathing, "buyButton", at::Size(icon.empty() ? 480 : 660, 132), look, key, icon);
}

void Offer::AddStoreButton() {
    AddButton(ButtonLook::Ok, "Shop_Buy");
    // The button's own label doubles as the price. It reads "Shop_Buy" until a store price
    // replaces it.
    finalCost = buyButton->OnClick(this, &Offer::OnBuyButton).label;
    finalCost->GetNode().name = "finalCost";
}

void Offer::AddPicture(Node& stage, std::string_view sprite) {
    kit::Pulse(kit::Picture(stage, "picture", at::Fill(), sprite).GetNode(), 1.04F, 1.3F);
}

// The `box` returned is the inner group "goods" and not the panel around it. Code that must resize
// or rearrange the panel takes it from `containers.back()` before the next product is added.
Offer::ProductBox Offer::AddProduct(std::string amountName) {
    Node& box = kit::Picture(*products_, "containers", at::Size(kProductBox.x, kProductBox.y), "Panel").GetNode();
    containers.emplace_back(box);
    kit::Picture(box, "glow", at::Center(0, kGoodsY, 300, 300), "FxGlow", palette::kCyan.WithAlpha(0.55F));
    Node& goods = kit::Group(box, "goods");
    Text& amount = kit::Label(box, std::move(amountName), at::BottomBand(104, 70, 20), kit::Heading(60));
    Text& caption = kit::Label(box, "caption", at::BottomBand(50, 44, 16), kit::Note());
    return {goods, amount, caption};
}

Text& Offer::AddGold(std::string amountName) {
    const ProductBox product = AddProduct(std::move(amountName));
    AddHeap(product.box, "Shop_CoinPack3");
    product.caption.SetKey("Shop_PageCoins");
    return product.amount;
}

Text& Offer::AddGems(std::string amountName) {
    const ProductBox product = AddProduct(std::move(amountName));
    AddHeap(product.box, "Shop_GemsPack3");
    product.caption.SetKey("Shop_PageGems");
    return product.amount;
}

Offer::ChestBox Offer::AddChestBox(const std::string& suffix) {
    // The suffix keeps the names of two chest boxes apart: "1" gives "amountChest1", "buttonInfo1"
    // and "teamIcon1".
    const ProductBox product = AddProduct("amountChest" + suffix);
    Node& box = product.box;
    // The values go in by position. Caption and amount are both labels, so exchanging them would
    // still compile and would mix up the two texts.
    return {
        box.Instantiate<ChestPicture>("chest", at::Center(0, kGoodsY + 18, 264, 264)), product.caption, product.amount,
        kit::RoundButton(box, "buttonInfo" + suffix, at::TopRight(-30, -30, 92, 92), ButtonLook::Neutral, "IconInfo"),
        kit::Picture(box, "teamIcon" + suffix, at::Center(-100, -14, 96, 96))};
}

void Offer::AddChests() {
    // The three handles below point into this one box, and a second call would turn them to the
    // new box. `OfferWeekend`, with its two kinds of chest, therefore calls `AddChestBox` itself.
    chests_ = AddChestBox("");
    amountChest = chests_.amount;
    teamIcon = chests_.crest;
    buttonInfo = chests_.info;
    buttonInfo->OnClick(this, [this] { PanelOffers::instance->panelInfoOffer->Setup(offerType, false); });
}

// The order of the calls is the order of the boxes in the row.
void OfferDiscounted::BuildProducts() {
    amountGold = AddGold("amountGold");
    amountGems = AddGems("amountGems");
    AddChests();
    AddStoreButton();
}

void OfferExpress::Build() {
    AddPicture(BuildCard(OfferTypes::ExpressPack, kPurchaseId, "Offer_PitchExpress"), "OfferExpress");
    // The colours go in the order back, base, middle, circle, the same as in
    // `OfferCharacter::Setup`.
    Paint({Color::Hex(0xFFB52E), Color::Hex(0xD8345F), Color::Hex(0xFF8A3C), Color::Hex(0xFFE766)});
    BuildProducts();
}

void OfferWelcome::Build() {
    AddPicture(BuildCard(OfferTypes::WelcomePack, kPurchaseId, "Offer_PitchWelcome"), "OfferWelcome");
    Paint({Color::Hex(0x7FE9FF), Color::Hex(0x2467DB), Color::Hex(0x3FC2FF), Color::Hex(0xD6F3FF)});
    BuildProducts();
}

// `Goods` is static and cannot be overridden, so each offer hands in its own as a pointer, which
// `OnGetReward` calls later.
void OfferVideo::BuildVideoButton(std::string placement, OfferGoods (*goods)()) {
    placement_ = std::move(placement);
    goods_ = goods;
    // A video has no discount to show, so the starburst carries this label instead.
    discountText->SetKey("Button_Ad");
    AddButton(ButtonLook::Free, "Offer_Watch", "IconVideo");
    buyButton->OnClick(this, &OfferVideo::OnClickVideo);
}

void OfferLegendary::Build() {
    Node& stage = BuildCard(OfferTypes::LegendaryPack, kPurchaseId, "Offer_PitchLegendary");
    // `BuildFace` puts the stage at 30, and this picture stands a little lower.
    stage.position.y = 0;
    AddPicture(stage, "OfferLegendary");
    Paint({Color::Hex(0xFFD23F), Color::Hex(0xC9690F), Color::Hex(0xFFC02E), Color::Hex(0xFFF3A8)});
    amountGold = AddGold("amountGold");
    amountGems = AddGems("amountGems");
    AddChests();
    BuildVideoButton("LEGENDARYOFFER", &Goods);
}

// Must run before the card's other products are added, so that the wide box comes first in the
// row.
void OfferFootballer::BuildFootballer(Node& stage) {
    characterBig = kit::Picture(stage, "characterBig", at::Center(0, 30, 620, 620), "OfferStarBurst");
    // Podium and avatar become children of the emblem, so that one scale in `DoPopIn` grows the
    // whole figure.
    Node& figure = characterBig->GetNode();
    Node& podium = kit::Group(figure, "podium", at::Center(0, -246, 0, 0));
    podium.Add<SpriteRenderer>(Sprite::Load("Podium")).unitsPerUnit = 1.4F;
    playerRender = AddAvatar<PlayerMenuAnimations>(figure, "playerRender", 430);
    playerRender->GetNode().position = {-8, -254};

    const ProductBox product = AddProduct("amountPlayer");
    amountPlayer = product.amount;
    tokensCaption_ = product.caption;
    // The two boxes of such a card leave room for this one to hold a whole footballer's card.
    Node& box = *containers.back();
    // Two boxes and the gap between them make 2 * 316 + 22 = 654. With one plain box beside it the
    // row comes to 992 again.
    box.size.x = 2 * kProductBox.x + 22;
    // The glow moves behind the head, which stands at -186. It is found by the name that
    // `AddProduct` gave it.
    box.Find("glow")->position = {-180, 0};
    playerHead = product.box.Instantiate<HeadRender>("playerHead");
    Node& head = playerHead->GetNode();
    head.position = {-186, 4};
    head.scale = Vec2(0.74F);
    head.rotation = 4;
    // Stars fill the plate, as the name stands beside the card.
    Node& stars = kit::Row(head, "stars", at::Center(0, -152, 230, 72), 0).GetNode();
    // The three take 60 + 76 + 60 = 196 of the row's 230, and shrink with the head to 0.74 of
    // that.
    for (const float side : {60.0F, 76.0F, 60.0F}) kit::Picture(stars, "star", at::Size(side, side), "IconStar");
    playerName = kit::Label(box, "playerName", at::Center(124, 96, 350, 130), kit::Heading(56).Wrapped());
    playerName->style.lineSpacing = 1.05F;
    // `AddProduct` laid both labels along the bottom of a single box. They move to the right of
    // the head, where the wider one, the caption, ends at 124 + 380 / 2 = 314, within the panel's
    // half width of 327.
    at::Center(124, -26, 340, 90).ApplyTo(amountPlayer->GetNode());
    at::Center(124, -116, 380, 84).ApplyTo(tokensCaption_->GetNode());
    amountPlayer->style = kit::Heading(80).style;
    amountPlayer->color = palette::kGold;
    tokensCaption_->style = kit::Note().Wrapped().style;
}

// Paints nothing, as the colours change with the star and come in `Setup`, like the emblem's
// sprite.
void OfferCharacter::Build() {
    BuildFootballer(BuildCard(OfferTypes::CharacterPack, kPurchaseId, "Offer_PitchStar"));
    AddChests();
    BuildVideoButton("SPECIALOFFER", &Goods);
}

void OfferTeam::Build() {
    Node& stage = BuildCard(OfferTypes::TeamPack, kPurchaseId, "Offer_PitchTeam");
    stage.position.y = 0;
    BuildFootballer(stage);
    // This pack has no chest box to bring a crest, so one is hung on the emblem and pops in with
    // the figure.
    teamIcon = kit::Picture(characterBig->GetNode(), "teamIcon", at::Center(-190, -262, 150, 150));
    Paint({Color::Hex(0xA6E22E), Color::Hex(0x12906B), Color::Hex(0x4FD88A), Color::Hex(0xE9FF9E)});
    // The heap and the caption are those of gems, to match the `gemsReward` that `Setup` writes
    // into this label.
    amountGold = AddGems("amountGold");
    BuildVideoButton("TEAMOFFER", &Goods);
}

void OfferWeekend::Build() {
    AddPicture(BuildCard(kType, kPurchaseId, "Offer_PitchWeekend"), "OfferWeekend");
    Paint({Color::Hex(0xFF9FD0), Color::Hex(0x7B3FE4), Color::Hex(0xD071FF), Color::Hex(0xFFE766)});
    amountGems = AddGems("amountGems");
    const ChestBox first = AddChestBox("1");
    // The chest pictures are set while building, as this class has no `Setup` of its own. The
    // offer data must be loaded by then.
    first.picture->Show(GameInfo().offerData->offerWeekend.chestType1);
    amountChest1 = first.amount;
    buttonInfo1 = first.info;
    teamIcon1 = first.crest;
    const ChestBox second = AddChestBox("2");
    second.picture->Show(GameInfo().offerData->offerWeekend.chestType2);
    amountChest2 = second.amount;
    buttonInfo2 = second.info;
    AddStoreButton();
}

}  // namespace kolbrix
