/*
 * Builds the nodes of a milestone's tile and fills the handles that setting up and claiming use,
 * so it has to run before the first Setup. The post, the rays and the bursts hang on the root,
 * while the reward, the stadium view, the shade and the badges sit inside the tap area's content.
 * Most parts are not hidden here, because Setup decides what shows.
 */
#include "engine/render/ParticleEffect.h"
#include "progression/career/CareerRewardItem.h"
#include "progression/chests/Celebration.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void CareerRewardItem::Build() {
    Node& root = GetNode();
    BuildPost();
    // Larger than even a stadium's tile of 275, so the rays stick out around it.
    getBack = kit::Rays(root, "getBack", at::Size(400, 400), palette::kGold);

    // Fills the root instead of having a size of its own, because Setup makes the root 200 or 275
    // wide.
    rewardButton = kit::TapArea(root, "rewardButton", at::Fill());
    rewardButton->OnClick(this, &CareerRewardItem::OnClick);
    Node& tile = *rewardButton->content;
    rewardBack = kit::Picture(tile, "rewardBack", at::Fill(), "CareerTile");
    canClaimIcon = kit::Picture(tile, "canClaimIcon", at::Fill(-4), "CareerTileReady");
    // Has to start hidden: DisableClaimIcon does nothing unless the pulse runs, so a tile that
    // cannot be claimed would keep the frame.
    canClaimIcon->SetActive(false);
    // Children of the frame, so they come and go with it.
    celebration::Twinkles(canClaimIcon->GetNode(), "twinkles", {260, 260}, 3);

    rewardIcon = kit::Picture(tile, "rewardIcon", at::Center(0, 8, 136, 136));
    chestTop = kit::Picture(rewardIcon->GetNode(), "chestTop", at::Fill());
    rewardAmount = kit::Label(tile, "rewardAmount", at::BottomBand(40, 48, 16), kit::Heading(38));
    BuildStadium(tile);
    // A black copy of the tile's shape; ShowState sets how dark it is through the group's alpha.
    canvasGroup = kit::Picture(tile, "canvasGroup", at::Fill(), "CareerTile", kBlack).GetNode().Add<CanvasGroup>();
    BuildBadges(tile);

    claimVFX = celebration::Burst(root, "claimVFX", 220);
    claimVFX->color = palette::kGold;
    claimStadiumVFX = celebration::Confetti(root, "claimStadiumVFX");
}

void CareerRewardItem::BuildPost() {
    Node& root = GetNode();
    // With a post length of 66 the middle lies at -23 and the height is 86, so it reaches from the
    // bar, 66 below the foot, to 20 above the foot, behind the tile.
    kit::Solid(root, "post", at::Bottom(0, -kPostLength / 2 + 10, 18, kPostLength + 20), palette::kInk);
    kit::Solid(root, "paint", at::Bottom(0, -kPostLength / 2 + 10, 8, kPostLength + 20), palette::kMist);
    Node& rim = kit::Picture(root, "rim", at::Bottom(0, -kPostLength, 54, 54), "Circle", palette::kInk).GetNode();
    stop = kit::Picture(rim, "stop", at::Fill(6), "Circle");
    const kit::CounterParts cups = kit::Counter(root, "cups", at::Bottom(6, -kPostLength - 66, 150, 52), "IconCup");
    cupsAmount = cups.label;
    cupsAmount->GetNode().name = "cupsAmount";
}

void CareerRewardItem::BuildStadium(Node& tile) {
    backStadium = kit::Picture(tile, "backStadium", at::Fill(), "CareerTileReady").GetNode();
    stadiumIcon = kit::Picture(*backStadium, "stadiumIcon", at::Fill(20, 20, 20, 28));
    stadiumIcon->fit = Image::Fit::Cover;
    kit::Picture(*backStadium, "frame", at::Fill(), "CareerFrame");
    // A sibling of `backStadium`, not its child, which is why ShowReward switches both.
    backStadiumName =
        kit::Picture(tile, "backStadiumName", at::Bottom(0, 34, 236, 48), "RarityPlateLegendary").GetNode();
    stadiumText = kit::Label(*backStadiumName, "stadiumText", at::Fill(16, 2, 16, 6), kit::Heading(30).Upper());
}

void CareerRewardItem::BuildBadges(Node& tile) {
    // The lock and the tick can share a corner, since ShowState never shows both.
    const Box corner = at::TopRight(-18, -18, 64, 64);
    lockedIcon = kit::Picture(tile, "lockedIcon", corner, "IconLock");
    unlockedIcon = kit::Picture(tile, "unlockedIcon", corner, "IconCheck");
    canUnlockIcon = kit::Picture(tile, "canUnlockIcon", at::Top(0, 24, 176, 72), "ButtonOk");
    kit::Caption(canUnlockIcon->GetNode(), "label", at::Fill(16, 4, 16, 20), kit::Heading(28).Upper(), "Career_Claim");
    kit::Pulse(canUnlockIcon->GetNode());
}

}  // namespace kolbrix
