/*
 * Builds the card's nodes and fills the handles that the setup code later writes through, so it
 * has to run before the first Setup. Everything hangs below the content of one tap area, whose
 * CanvasGroup lets a caller turn the tap off. Two helpers add the plate and the badges. The Common
 * art on the card, the frames and the plate only holds the place until a rarity is shown.
 */
#include "core/avatar/HeadView.h"
#include "progression/cards/HeadRender.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void HeadRender::Build() {
    GetNode().size = kit::kCardSize;
    PushButton& button = kit::TapArea(GetNode(), "headRenderButton", at::Fill());
    button.OnClick(this, [this] { OnClick(); });
    headRenderButton = button.GetNode().Add<CanvasGroup>();
    Node& card = *button.content;

    crown = kit::Picture(card, "crown", at::Top(0, 18, 210, 56), "CardCrown");
    back = kit::Picture(card, "back", at::Fill(), "CardCommon");
    skeletonAnimationHead = card.Instantiate<HeadView>("skeletonAnimationHead", 226.0F);
    skeletonAnimationHead->GetNode().position = {0, 48};
    // The alpha of 0.68 lets the face show through the shade of a card not yet owned.
    locked = kit::Picture(card, "locked", at::Fill(), "CardCommon", Color::Hex(0x7468B8, 0.68F));
    kit::Picture(locked->GetNode(), "lock", at::TopRight(-44, -46, 92, 92), "IconLock");

    // The two frames share a sprite: the one in play is told by its tick, the viewed one by its doubled light.
    frameIcon = kit::Picture(card, "frameIcon", at::Fill(-6), "FrameCommon");
    kit::Picture(frameIcon->GetNode(), "tick", at::Center(-104, -34, 72, 72), "IconCheck");
    // A negative inset grows the frame past the card: this one by 12 on each side, the one in play
    // by 6, so both can be told apart on the same card.
    viewIcon = kit::Picture(card, "viewIcon", at::Fill(-12), "FrameCommon");
    viewIcon->additive = true;
    for (const auto& frame : {frameIcon, viewIcon}) frame->fit = Image::Fit::Stretch;

    BuildPlate(card);
    BuildBadges(card);
    // Runs after both helpers because it needs handles that they fill in. The backings of the
    // level and the average have no handle here, so the helpers hide those themselves.
    for (const auto& part : {crown, locked, frameIcon, viewIcon, backNew, arrowUpgrade, customIcon, backCards}) {
        part->SetActive(false);
    }
}

void HeadRender::BuildPlate(Node& card) {
    // The plate and the name as large as the card lets them be: a card is often shown at well under its full size.
    rarityPlate = kit::Picture(card, "rarityPlate", at::Center(0, -82, 232, 46), "RarityPlateCommon");
    rarityText = kit::Label(rarityPlate->GetNode(), "rarityText", at::Fill(14, 2, 14, 6), kit::Heading(30).Upper());
    playerName = kit::Label(card, "playerName", at::Center(0, -128, 248, 44), kit::Strong(32));

    // The average and the token bar take the same box: ShowProgress shows the first for an owned
    // card and the second for any other, so they never overlap.
    const Box row = at::Center(0, -174, 220, 42);
    Node& average = kit::Picture(card, "average", row, "BarBack").GetNode();
    kit::Picture(average, "star", at::Center(-34, 1, 44, 44), "IconStar");
    averageText = kit::Label(average, "averageText", at::Center(36, 0, 84, 42), kit::Strong(32).Left());
    average.SetActive(false);

    const kit::BarParts bar = kit::Bar(card, "backCards", row);
    // The handle is to the bar's root, so hiding it takes the fill and the text along.
    backCards = bar.root.Get<Image>();
    fillCards = bar.fill;
    fillCards->GetNode().name = "fillCards";
    fillText = bar.label;
    fillText->GetNode().name = "fillText";
}

void HeadRender::BuildBadges(Node& card) {
    // The level is a child of the shield, and ShowProgress reaches the shield as the text's
    // parent; another node between the two would break that.
    Node& shield = kit::Picture(card, "level", at::TopRight(-38, -44, 76, 88), "LevelShield").GetNode();
    levelText = kit::Label(shield, "levelText", at::Center(0, 6, 56, 52), kit::Heading(40));
    shield.SetActive(false);

    customIcon = kit::Picture(card, "customIcon", at::Center(96, -34, 64, 64), "IconEdit");
    // Nearly covers customIcon, which is for kNoIndex, while ShowProgress shows the arrow for
    // other indices only.
    arrowUpgrade = kit::Picture(card, "arrowUpgrade", at::Center(96, -28, 84, 84), "IconUpgrade");
    kit::Pulse(arrowUpgrade->GetNode(), 1.18F, 0.5F);

    backNew = kit::Picture(card, "backNew", at::TopLeft(74, -34, 150, 50), "RarityPlateCommon", palette::kCoral);
    backNew->GetNode().rotation = 8;
    kit::Caption(backNew->GetNode(), "label", at::Fill(12, 2, 12, 6), kit::Heading(28).Upper(), "Card_New");
    kit::Pulse(backNew->GetNode());
}

}  // namespace kolbrix
