/*
 * Dresses a panel as a stage for one prize, adding the pieces from back to front: shade, glow,
 * rays, twinkles, confetti, ribbon, prize and button. The prize group comes back empty for the
 * caller to fill, and the returned references point into the panel's own nodes.
 */
#include "ui/rewards/RewardStage.h"

#include "progression/chests/Celebration.h"
#include "ui/kit/PopIn.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

RewardStageParts BuildRewardStage(PanelTransitions& panel, std::string buttonName, std::string_view buttonKey) {
    Node& root = panel.GetNode();
    kit::FadingPanel(panel);
    root.sortingOrder = layer::kReward;
    kit::Shade(root).color.a = 0.9F;
    kit::Picture(root, "glow", at::Size(1500, 1500), "FxGlow", palette::kViolet.WithAlpha(0.75F));
    kit::Rays(root, "rays", at::Size(1500, 1500), palette::kGold.WithAlpha(0.4F));
    celebration::Twinkles(root, "twinkles", {1100, 700}, 5);
    ParticleEffect& effect = celebration::Confetti(root, "rewardVFX");

    Node& ribbon = kit::Picture(root, "ribbon", at::Center(0, 404, 860, 120), "Ribbon").GetNode();
    kit::Caption(ribbon, "title", at::Top(0, -48, 680, 76), kit::Heading(54).Upper(), "Reward_Title");
    kit::PopInWhenShown(ribbon, 0.1F);
    // Reaches from -300 to 320, which keeps it clear of the ribbon's lower edge at 344 and the
    // button's upper edge at -350.
    Node& prize = kit::Group(root, "prize", at::Center(0, 10, 620, 620));
    kit::PopInWhenShown(prize);
    return {prize, kit::Button(root, std::move(buttonName), at::Center(0, -416, 440, 132), ButtonLook::Ok, buttonKey),
            effect};
}

}  // namespace kolbrix
