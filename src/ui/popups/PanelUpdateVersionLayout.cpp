/*
 * Builds the refund dialog: a title, a description, a row of five tiles and the collect button.
 * Each tile's amount label is kept in a panel field for Setup to write to, so Build must run
 * first.
 */
#include "ui/kit/Kit.h"
#include "ui/kit/PopIn.h"
#include "ui/popups/PanelUpdateVersion.h"

namespace kolbrix {
namespace {

/// Answers the label of the amount.
Text& AddTile(Node& row, std::string name, std::string_view icon) {
    constexpr float kStagger = 0.07F;
    Node& tile = kit::Picture(row, "tile", at::Size(216, 264), "Panel").GetNode();
    // The tile is already in the row when the children are counted, so the stagger runs from 0.07
    // for the first to 0.35 for the fifth.
    kit::PopInWhenShown(tile, kStagger * static_cast<float>(row.ChildCount()));
    kit::Picture(tile, "glow", at::Center(0, 34, 240, 240), "FxGlow", palette::kCyan.WithAlpha(0.5F));
    kit::Picture(tile, "icon", at::Center(0, 36, 144, 144), icon);
    return kit::Label(tile, std::move(name), at::BottomBand(58, 66, 18), kit::Heading(52));
}

}  // namespace

void PanelUpdateVersion::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1320, 740}, "Season_Title");
    kit::Caption(dialog.content, "description", at::TopBand(-76, 150, 20), kit::Body(40), "Season_Description");

    // Five tiles of 216 take 1080 of the dialog's 1320 before any gaps, so a sixth would hardly
    // fit.
    Node& row = kit::Row(dialog.content, "refund", at::BottomBand(156, 264), 20).GetNode();
    commonRewardText = AddTile(row, "commonRewardText", "IconTokenCommon");
    rareRewardText = AddTile(row, "rareRewardText", "IconTokenRare");
    epicRewardText = AddTile(row, "epicRewardText", "IconTokenEpic");
    legendaryRewardText = AddTile(row, "legendaryRewardText", "IconTokenLegendary");
    goldRewardText = AddTile(row, "goldRewardText", "IconCoin");

    kit::Button(dialog.footer, "collectButton", at::Size(420, kit::kDialogButton.y), ButtonLook::Ok, "Reward_Collect")
        .OnClick(this, &PanelUpdateVersion::GetRewards);
    // Stays hidden until Setup shows it.
    SetActive(false);
}

}  // namespace kolbrix
