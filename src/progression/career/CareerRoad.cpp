/*
 * Lays the milestones out along a scrolling line and keeps the bar, the ball and the scroll
 * position in step with the player's cups. Build comes first and makes one tile for each phase.
 * Setup and ShowAdvance let the career manager update tiles and bar, then scroll to the milestone
 * that it has just located. The ball reads its place from the bar's fill, so it follows an
 * animated bar with no extra call.
 */
#include "progression/career/CareerRoad.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "progression/career/CareerRewardItem.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

/// Milestones are evenly spaced whatever the size of their tiles, as the bar's segments are.
constexpr float kPitch = 272;
// Room before the first milestone and after the last, so that their tiles are not cut off at the
// ends.
constexpr float kEndRoom = 250;
/// The line that the tiles stand on, from the middle of the road's height.
constexpr float kFootY = -66;
constexpr float kBallSide = 68;
constexpr float kScrollSeconds = 0.2F;

float RoadLength() {
    // There is one gap fewer than milestones: 11 of them make a road of 2720.
    return kPitch * static_cast<float>(Count(GameInfo().careerData->careerPhases) - 1);
}

}  // namespace

void CareerRoad::Build(const Box& box) {
    box.ApplyTo(GetNode());
    scroll = kit::Scroll(GetNode(), "scroll", at::Fill(), ScrollView::Axis::Horizontal);
    scroll->content->size.x = RoadLength() + 2 * kEndRoom;
    // The line starts at the first milestone, so x is 0 there and grows by `kPitch` for each
    // further one.
    Node& line = kit::Group(*scroll->content, "line", at::Left(kEndRoom, kFootY, 0, 0));
    BuildBar(line);
    for (int i = 0; i < Count(GameInfo().careerData->careerPhases); ++i) {
        auto& tile = line.Instantiate<CareerRewardItem>("careerRewardItems");
        tile.GetNode().position.x = kPitch * static_cast<float>(i);
        careerRewardItems.emplace_back(tile);
    }
    const Box onBar = at::Center(0, -CareerRewardItem::kPostLength, kBallSide, kBallSide);
    ball = kit::Picture(line, "ball", onBar, "Ball").GetNode();
}

void CareerRoad::BuildBar(Node& line) {
    constexpr float kY = -CareerRewardItem::kPostLength;
    const float length = RoadLength();
    // One stripe of mown grass a milestone, and some to spare for a pull beyond either end.
    constexpr int kSpareStripes = 6;
    for (int i = -kSpareStripes; i < RoundToInt(length / kPitch) + kSpareStripes; ++i) {
        // The extra unit of width lets neighbouring stripes overlap, so no seam shows between
        // them.
        const Box stripe = at::Center(kPitch * static_cast<float>(i), kY - 26, kPitch + 1, 150);
        kit::Picture(line, "turf", stripe, "CareerTurf").fit = Image::Fit::Stretch;
    }
    kit::Picture(line, "start", at::Center(-170, kY + 70, 120, 120), "IconFlag");
    kit::Picture(line, "finish", at::Center(length + 176, kY + 80, 130, 130), "IconCrown");

    // The extra 8 make up for the inset of 4 at each end of the fill. The fill is then exactly as
    // long as the road, which Place relies on to put the ball at its head.
    backProgress = kit::Picture(line, "backProgress", at::Center(length / 2, kY, length + 8, 40), "BarBack").GetNode();
    fillProgress = kit::Picture(*backProgress, "fillProgress", at::Fill(4), "BarFill", palette::kGold);
}

void CareerRoad::Setup() {
    Profile().careerManager->SetupPanel(careerRewardItems, *fillProgress);
    ScrollToReached();
}

void CareerRoad::ShowAdvance(int cupsWon) {
    Profile().careerManager->UpdateProgressBar(careerRewardItems, *fillProgress, cupsWon);
    // The manager already holds the final milestone here, so the view moves there at once while
    // the bar is still creeping on.
    ScrollToReached();
}

float CareerRoad::ViewWidth() const {
    return scroll->GetNode().GetRect().Size().x;
}

void CareerRoad::ScrollToReached() {
    const float reached = kEndRoom + kPitch * static_cast<float>(Profile().careerManager->currentRewardIndex);
    // At least 1, so that content no wider than the view does not lead to a division by 0.
    const float range = std::max(scroll->content->size.x - ViewWidth(), 1.0F);
    // The target is a fraction of the scrollable range, with the milestone mid-view. For content
    // of 3220 and a view of 1220, milestone 4 lies at 1338, which gives (1338 - 610) / 2000 =
    // 0.364.
    scroll->ScrollTo((reached - ViewWidth() / 2) / range, kScrollSeconds);
}

float CareerRoad::MilestoneInView() const {
    // The reverse of ScrollToReached: with a view of 1220 and the content moved to -728, (610 +
    // 728 - 250) / 272 = 4.
    return (ViewWidth() / 2 - scroll->content->position.x - kEndRoom) / kPitch;
}

void CareerRoad::Place(Placement& /*placement*/) {
    ball->position.x = RoadLength() * fillProgress->fillAmount;
    // One full turn for each circumference travelled, about 214 units, so the ball rolls without
    // sliding; the minus sign turns it clockwise as it moves right.
    ball->rotation = -360 * ball->position.x / (kPi * kBallSide);
}

}  // namespace kolbrix
