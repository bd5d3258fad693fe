/*
 * Builds the card's nodes in two branches: the glow and the burst hang from the root, while both
 * sides hang from `body`, so turning the body leaves the effects alone. The `CanvasGroup` on each
 * side lets `CardChest::Place` hide one of them through its alpha.
 */
#include "progression/cards/HeadRender.h"
#include "progression/chests/CardChest.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void CardChest::Build() {
    Node& root = GetNode();
    root.size = kit::kCardSize;
    root.Add<CanvasGroup>().blocksRaycasts = false;

    vfxGlow = kit::Group(root, "vfxGlow");
    // `ShowRarity` looks this group up to tint the rays, halo and twinkles together.
    vfxGlow->Add<CanvasGroup>();
    kit::Rays(*vfxGlow, "rays", at::Size(900, 900), kWhite.WithAlpha(0.5F)).additive = true;
    kit::Picture(*vfxGlow, "halo", at::Size(760, 760), "FxGlow", kWhite.WithAlpha(0.7F)).additive = true;
    celebration::Twinkles(*vfxGlow, "twinkles", {520, 560}, 9);
    vfxFlip = celebration::Burst(root, "vfxFlip", 420);

    body = kit::Group(root, "body");
    geoBackCard = kit::Group(*body, "geoBackCard").Add<CanvasGroup>();
    backCard = kit::Picture(geoBackCard->GetNode(), "backCard", at::Fill());

    Node& front = kit::Group(*body, "face");
    face = front.Add<CanvasGroup>();
    frontCard = kit::Picture(front, "frontCard", at::Fill());
    cardIcon = kit::Picture(front, "cardIcon", at::Center(0, 62, 216, 216));
    headRender = front.Instantiate<HeadRender>("headRender");
    // The card has its own name label below, shared by all kinds of reward.
    headRender->playerName->SetActive(false);
    teamIcon = kit::Picture(front, "teamIcon", at::TopLeft(36, -38, 84, 84));
    playerNameText = kit::Label(front, "playerNameText", at::Center(0, -126, 232, 42), kit::Strong(31));
    quantityText = kit::Label(front, "quantityText", at::Center(0, -172, 228, 56), kit::Heading(46).In(palette::kGold));

    Node& pane = kit::Group(front, "pane", at::Fill(14, 14, 14, 20));
    // The band is 900 wide and sweeps far up and down; the mask keeps it inside the card's face.
    pane.Add<Mask>();
    Image& band = kit::Picture(pane, "shine", at::Size(900, 170), "FxGlow", kWhite.WithAlpha(0.8F));
    band.fit = Image::Fit::Stretch;
    band.additive = true;
    shine = band.GetNode();
    shine->rotation = -25;
    shine->SetActive(false);
}

}  // namespace kolbrix
