/*
 * Builds the ad card's nodes and keeps handles to the parts that change while the ad plays.
 */
#include "app/standins/AdCard.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void AdCard::Build() {
    Node& root = GetNode();
    kit::Backdrop(root);
    kit::Rays(root, "rays", at::Center(0, 90, 1700, 1700), kWhite.WithAlpha(0.2F));
    kit::Picture(root, "cup", at::Center(0, 305, 220, 220), "IconCup");
    kit::Pulse(kit::Picture(root, "wordmark", at::Center(0, 60, 1080, 264), "Wordmark").GetNode(), 1.04F);
    kit::Caption(root, "slogan", at::Center(0, -140, 1300, 90), kit::Heading(64).In(palette::kGold),
                 "StandIn_AdSlogan");

    Node& safe = kit::Safe(root);
    Node& note = kit::Picture(safe, "note", at::TopLeft(200, -76, 320, 64), "Pill").GetNode();
    kit::Caption(note, "label", at::Fill(24, 0, 24, 0), kit::Strong(30).In(palette::kMist).Upper(), "StandIn_TestAd");
    // Close only tells the ad to close; the card itself is hidden by StandInViews.
    kit::CloseButton(safe, at::TopRight(-90, -80, 96, 100), "close").OnClick(this, [] { Close(); });

    // Refresh writes through these three handles as soon as the card is enabled, so Build has to
    // run before that.
    const kit::CounterParts counter = kit::Counter(safe, "reward", at::Bottom(0, 200, 620, 64), "Gift");
    reward = counter.root;
    rewardLabel = counter.label;
    progress = kit::Bar(safe, "progress", at::Bottom(0, 110, 900, 40), palette::kViolet).fill;
}

}  // namespace kolbrix
