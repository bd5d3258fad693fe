/*
 * Lays out the chest cards, the dialog that confirms a chest for gems and the pop-up of the free
 * chest. ChestPack::Build makes what the cards share, and the free and team cards call it first,
 * then add their own timer and video count. Builders fill handles that the Setup methods use
 * later, so a Build must have run before the first Setup. Texts, amounts and chest pictures are
 * mostly left for Setup.
 */
#include "progression/chests/Celebration.h"
#include "shop/packs/ChestPack.h"
#include "shop/store/ShopKit.h"
#include "ui/kit/Timer.h"

namespace kolbrix {
namespace {

using Structs::ChestType;

const Box kButton = at::Bottom(0, 84, 276, 108);
const Box kTimer = at::Center(4, -2, 240, 56);

/// On the button's corner.
Text& VideoCount(PushButton& videoButton) {
    Node& pill = kit::Picture(videoButton.GetNode(), "videosLeft", at::TopRight(-44, 0, 96, 42), "Pill").GetNode();
    // The 42 is the pill's height from the line above, so the two must change together.
    pill.Get<Image>()->sliceScale = 42.0F / 64;
    return kit::Label(pill, "videosLeftText", at::Fill(8, 0, 8, 0), kit::Strong(33).In(palette::kGold));
}

}  // namespace

void ChestPack::Build(ChestType kind) {
    // Set first, as Setup and the click handlers choose the chest by it.
    chestType = kind;
    Node& card = GetNode();
    shopkit::Face(card, shopkit::kTallCard, ColorOf(kind));
    Node& stage = shopkit::Showcase(card, at::Center(0, 126, 270, 270));
    chestName = kit::Label(card, "chestName", at::TopBand(-66, 94, 6), kit::Heading(36).Upper().Wrapped());
    chestName->style.lineSpacing = 1.1F;
    BuildContents(stage, card, {0, -136}, 1);
    if (kind == ChestType::Legendary) celebration::Twinkles(stage, "twinkles", {250, 250}, 4);

    // Both buttons take the same place, which works because OnUpdate never leaves the two on
    // together.
    buyButton = shopkit::PriceButton(card, kButton).OnClick(this, &ChestPack::OnBuy);
    // OnVideo is virtual, so the derived cards get their own version through this pointer without
    // connecting the button again.
    videoButton = shopkit::VideoButton(card, kButton).OnClick(this, &ChestPack::OnVideo);
    labCost = buyButton->label;
    costIcon = buyButton->icon;
}

void FreeChestPack::Build() {
    ChestPack::Build(ChestType::Free);
    // Moves the handle from the price to the video button, as this card is never sold for gems.
    // FreeChestPack::Setup then writes its caption there.
    labCost = videoButton->label;
    labCost->GetNode().name = "labCost";
    videosLeftText = VideoCount(*videoButton);
    lockerObject = kit::Picture(GetNode(), "lockerObject", at::Center(0, 110, 128, 128), "IconLock").GetNode();
    const kit::TimerParts timer = kit::Timer(GetNode(), "timerObject", kTimer);
    // Keeps the root of the timer because Setup hides it whole while a chest is ready. The team
    // card's timer runs all the time and needs no such handle.
    timerObject = timer.root.GetNode();
    timerImage = timer.ring;
    timeLeftText = timer.label;
}

void TeamChestPack::Build() {
    ChestPack::Build(ChestType::Team);
    videosLeftText = VideoCount(*videoButton);
    teamIcon = kit::Picture(GetNode(), "teamIcon", at::Center(0, 204, 112, 112));
    const kit::TimerParts timer = kit::Timer(GetNode(), "timer", kTimer);
    timerImage = timer.ring;
    timeLeftText = timer.label;
}

void BuyChestPanel::Build() {
    const kit::DialogParts dialog = BuildFrame({1120, 720}, "Cofres");
    // The title doubles as the chest's name, which ShowContents rewrites for each chest.
    chestName = dialog.title;
    chestName->GetNode().name = "chestName";
    costText = buyButton->label;
    costText->GetNode().name = "costText";
    buyButton->OnClick(this, &BuyChestPanel::OnBuy);

    // White is a placeholder: Setup colours the tile by the kind of chest.
    const shopkit::TileParts showcase = shopkit::ShowcaseTile(dialog.content, kWhite);
    tile_ = showcase.tile;
    // At a scale of 1.7 the list of 272 by 200 covers about 462 by 340.
    BuildContents(showcase.goods, dialog.content, {240, -32}, 1.7F);
    teamIcon_ = kit::Picture(showcase.goods, "teamIcon", at::Center(0, 104, 140, 140));
    kit::Caption(dialog.content, "caption", at::TopRight(-264, -40, 480, 56), kit::Body(38), "Shop_ChestHolds");
}

void PanelFreeChests::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {640, 940}, "Shop_Title", kit::Footer::Without);
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    // The handle must be filled before the panel is next enabled, since OnEnable calls Setup
    // through it.
    freeChestPack = dialog.content.Instantiate<FreeChestPack>("freeChestPack");
    SetActive(false);
}

}  // namespace kolbrix
