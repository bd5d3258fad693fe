/*
 * Builds the quests tab and the insides of its two kinds of row, QuestItem and QuestItemBig.
 * PanelQuests::Build creates the rows and places them, while each row's own Build makes its
 * pictures, labels and buttons and keeps handles to the parts that change. Texts, fills and
 * visibility are set later by the rows' Setup methods, which need those handles to be filled in.
 */
#include "progression/chests/Celebration.h"
#include "progression/quests/PanelQuests.h"
#include "progression/quests/QuestItem.h"
#include "progression/quests/QuestItemBig.h"
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/kit/Shine.h"
#include "ui/kit/Timer.h"

namespace kolbrix {
namespace {

/// Light and twinkles, to go behind a prize that can be claimed.
Node& AddReadyGlow(Node& parent, const Box& box) {
    // Rays and twinkles hang from the glow, so the returned node switches all three at once. The
    // twinkles cover 0.6 of the box: 168 of 280.
    Node& glow = kit::Picture(parent, "questRewardVFX", box, "FxGlow", palette::kGold).GetNode();
    kit::Rays(glow, "rays", at::Fill(), palette::kGold);
    celebration::Twinkles(glow, "twinkles", box.size * 0.6F, 5).GetNode().sortingOrder = 1;
    return glow;
}

}  // namespace

void PanelQuests::Build() {
    constexpr float kRowPitch = 250;
    constexpr float kStagger = 0.06F;
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    for (int i = 0; i < QuestData::kQuestsPerDay; ++i) {
        const auto row = static_cast<float>(i);
        auto& item = root.Instantiate<QuestItem>("questItems");
        // Rows are 238 high at a pitch of 250, which leaves a gap of 12. The first three sit at
        // -160, -410 and -660.
        at::TopLeft(670, -160 - kRowPitch * row, 1270, 238).ApplyTo(item.GetNode());
        // Each row pops in 0.06 after the one above it: 0, 0.06, 0.12 and so on.
        kit::PopInWhenShown(item.GetNode(), kStagger * row);
        questItems.emplace_back(item);
    }
    questBigReward = root.Instantiate<QuestItemBig>("questBigReward");
    at::TopRight(-274, -410, 480, 738).ApplyTo(questBigReward->GetNode());
    // One step after the last row, so the big prize arrives at the end.
    kit::PopInWhenShown(questBigReward->GetNode(), kStagger * QuestData::kQuestsPerDay);
}

void QuestItem::Build() {
    Node& row = kit::Picture(GetNode(), "row", at::Fill(), "PanelLight").GetNode();
    kit::Picture(row, "glow", at::Left(122, 6, 280, 280), "FxGlow", palette::kCyan.WithAlpha(0.7F));
    questIcon = kit::Picture(row, "questIcon", at::Left(122, 6, 164, 164));
    questName =
        kit::Label(row, "questName", at::Left(486, 44, 520, 104), kit::Strong(42).In(palette::kInk).Left().Wrapped());
    const kit::BarParts bar = kit::Bar(row, "bar", at::Left(486, -46, 520, 54));
    questFillAmount = bar.fill;
    bar.fill.GetNode().name = "questFillAmount";
    questFillText = bar.label;
    bar.label.GetNode().name = "questFillText";

    Node& prize = kit::Picture(row, "prize", at::Left(854, 4, 168, 180), "Well").GetNode();
    // QuestItem::Setup shows this only while the reward is complete and unclaimed.
    questRewardVFX = AddReadyGlow(prize, at::Center(0, 20, 280, 280));
    questRewardIcon = kit::Picture(prize, "questRewardIcon", at::Center(0, 22, 116, 116));
    questRewardText = kit::Label(prize, "questRewardText", at::BottomBand(36, 52, 8), kit::Heading(44));

    // Both buttons take the same slot. Their conditions in QuestItem::Setup are exact opposites,
    // so one of them is showing at any time.
    const Box slot = at::Right(-172, 0, 288, 120);
    claimButton = kit::Button(row, "claimButton", slot, ButtonLook::Ok).OnClick(this, &QuestItem::ClaimReward);
    // Lets Setup fade the button as a whole, with its label, once the reward is claimed.
    claimButtonBack = claimButton->GetNode().Add<CanvasGroup>();
    videoButton = kit::Button(row, "videoButton", slot, ButtonLook::Free, {}, "IconVideo")
                      .OnClick(this, &QuestItem::ReplaceQuest);
    videoButton->label->style.size = 36;
    videoShine = kit::Shine(*videoButton->content, "videoShine", at::Fill(24, 8, 24, 6));
}

void QuestItemBig::Build() {
    Node& card = kit::Picture(GetNode(), "card", at::Fill(), "ShopCard", palette::kViolet).GetNode();
    kit::Rays(card, "rays", at::Center(0, 50, 480, 480), kWhite.WithAlpha(0.6F));
    questRewardVFX = AddReadyGlow(card, at::Center(0, 50, 560, 560));
    bigRewardIcon = kit::Picture(card, "bigRewardIcon", at::Center(0, 76, 350, 350));
    // A child of the icon, so the pulse below moves the lid and the chest together.
    chestTop = kit::Picture(bigRewardIcon->GetNode(), "chestTop", at::Fill());
    kit::Pulse(bigRewardIcon->GetNode(), 1.04F, 1.1F);
    kit::Caption(card, "title", at::TopBand(-76, 96, 32), kit::Heading(40).Upper().Wrapped(), "Quests_BigReward");
    chestName = kit::Label(card, "chestName", at::Center(0, -120, 420, 50), kit::Heading(38).In(palette::kGold));

    // Shared by the claim button and the progress button, which QuestItemBig::Setup swaps when the
    // prize is earned.
    const Box slot = at::Bottom(0, 162, 380, 116);
    bigRewardClaimButton = kit::Button(card, "bigRewardClaimButton", slot, ButtonLook::Play)
                               .OnClick(this, &QuestItemBig::ClaimBigRewardQuest);
    bigRewardNotCompletedButton =
        kit::Button(card, "bigRewardNotCompletedButton", slot, ButtonLook::Panel, {}, "IconQuests").OnClick(this, [] {
            CheckProgressBigReward();
        });
    // The progress count is the button's own label, so it disappears with the button.
    bigRewardProgressText = bigRewardNotCompletedButton->label;
    bigRewardProgressText->GetNode().name = "bigRewardProgressText";

    const kit::TimerParts clock = kit::Timer(card, "timer", at::Bottom(8, 66, 300, 60));
    timeLeftText = clock.label;
    timerImage = clock.ring;
}

}  // namespace kolbrix
