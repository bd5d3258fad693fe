/*
 * Lays out a rival's card inside one tap area that calls `SelectRival`. Later siblings are drawn
 * over earlier ones, so the pieces are added from the outline at the back to the prize caption in
 * front. No rival's own data is set here: the portrait, name and level stay blank, and only their
 * handles are kept.
 */
#include "core/avatar/HeadView.h"
#include "progression/events/SelectableRival.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void SelectableRival::Build(const Box& box) {
    box.ApplyTo(GetNode());
    Node& card = *kit::TapArea(GetNode(), "button", at::Fill()).OnClick(this, &SelectableRival::SelectRival).content;
    kit::Picture(card, "outline", at::Fill(-6, -6, -6, -14), "Rounded", palette::kInk).sliceScale = 1.25F;
    bigBackIcon = kit::Picture(card, "bigBackIcon", at::Fill(), "Rounded");
    topIcon = kit::Picture(card, "topIcon", at::TopBand(-130, 240, 10), "GradientDown");
    topIcon->fit = Image::Fit::Stretch;
    // The half transparency sits on a group, apart from the picture's own colour, so a new tint
    // does not have to repeat it.
    topIcon->GetNode().Add<CanvasGroup>().alpha = 0.5F;
    BuildPortrait(kit::Group(card, "portrait", at::Top(0, -250, kit::kCardSize.x, kit::kCardSize.y)));

    backIcon = kit::Picture(card, "backIcon", at::BottomBand(134, 240, 14), "Rounded");
    Node& prize = kit::Group(backIcon->GetNode(), "prize");
    // Cuts off the rays, which at 300 are taller than the 240 band. The reward is added to
    // `backIcon` and not to this node, so it is not cut.
    prize.Add<Mask>();
    shineIcon = kit::Rays(prize, "shineIcon", at::Size(300, 300));
    reward.Build(backIcon->GetNode(), at::Center(0, 4, 180, 180));
    beatIcon = kit::Picture(card, "beatIcon", at::BottomBand(262, 52, 40), "Rounded");
    kit::Caption(beatIcon->GetNode(), "caption", at::Fill(14, 2, 14, 2), kit::Heading(30).Upper(), "Event_Prize");
}

void SelectableRival::BuildPortrait(Node& parent) {
    cardIcon = kit::Picture(parent, "cardIcon", at::Fill());
    cardFrame = kit::Picture(parent, "cardFrame", at::Fill());
    skeletonAnimationHead = parent.Instantiate<HeadView>("skeletonAnimationHead", 230.0F);
    skeletonAnimationHead->GetNode().position = {0, 44};
    playerTeamIcon = kit::Picture(parent, "playerTeamIcon", at::TopLeft(20, -24, 88, 88));
    playerName = kit::Label(parent, "playerName", at::Center(0, -122, 232, 44), kit::Strong(31));
    playerLevel = kit::Label(parent, "playerLevel", at::Center(0, -170, 232, 48), kit::Heading(38).In(palette::kGold));
}

}  // namespace kolbrix
