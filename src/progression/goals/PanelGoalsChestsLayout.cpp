/*
 * Builds the goals chest dialog once: three chest cards with their bars, arrows between them, and
 * a bottom band for the hint or the reload bar. It fills the handle lists that SetupChest later
 * reads by index, so each list needs one entry per chest, in chest order. What is visible is
 * decided in Setup.
 */
#include "progression/goals/ChestInfo.h"
#include "progression/goals/GoalsEffects.h"
#include "progression/goals/PanelGoalsChests.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelGoalsChests::Build() {
    constexpr float kPitch = 510;
    const kit::DialogParts dialog = kit::Popup(*this, {1620, 940}, "GoalsChest_PanelTitle", kit::Footer::Without);
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    Node& content = dialog.content;

    // Left to right, which is also the order of the lists: the chest at -510 gets index 0, the one
    // at 510 index 2.
    for (const float x : {-kPitch, 0.0F, kPitch}) BuildChest(content, x);
    // Midway between neighbouring cards, at -255 and 255.
    for (const float x : {-kPitch / 2, kPitch / 2}) {
        kit::Picture(content, "arrow", at::Top(x, -290, 76, 76), "IconArrowRight", palette::kGold);
    }

    hint = kit::Caption(content, "hint", at::BottomBand(56, 100, 40), kit::Body(38), "GoalsChest_Description");
    // Takes the same band as the hint, so Setup shows just one of the two.
    reloadBack = kit::Group(content, "reloadBack", at::BottomBand(56, 100));
    kit::Caption(*reloadBack, "caption", at::Center(-350, 0, 600, 70), kit::Body(42).Right(), "GoalsChest_NewIn");
    const kit::BarParts reload = kit::Bar(*reloadBack, "bar", at::Center(260, 0, 480, 60), palette::kBlue);
    kit::Picture(reload.root, "clock", at::Left(0, 0, 84, 84), "IconClock");
    reloadFill = reload.fill;
    reloadTime = reload.label;
    SetActive(false);
}

void PanelGoalsChests::BuildChest(Node& content, float x) {
    auto& card = content.Instantiate<ChestInfo>("chests", at::Top(x, -296, ChestInfo::kSize.x, ChestInfo::kSize.y));
    chests.emplace_back(card);
    progressFX.emplace_back(AddGlitter(*card.backlight, "progressFX", 380, palette::kCyan));
    Node& completed = AddGlitter(*card.backlight, "completedFX", 420, palette::kGold);
    // A child of the glitter node, so the rays come and go with it.
    kit::Rays(completed, "rays", at::Size(440, 440), palette::kGold);
    completedFX.emplace_back(completed);

    // Lock and check share one place. SetupChest shows a lock only after the current chest and a
    // check only before it, so they do not overlap.
    const Box stamp = at::Top(0, -224, 136, 136);
    locks.emplace_back(kit::Picture(card.GetNode(), "locks", stamp, "IconLock").GetNode());
    checks.emplace_back(kit::Picture(card.GetNode(), "checks", stamp, "IconCheck", palette::kGreen).GetNode());

    const kit::BarParts goals = kit::Bar(content, "fillTexts", at::Top(x + 16, -624, 360, 56));
    kit::Picture(goals.root, "ball", at::Left(0, 0, 84, 84), "IconBall");
    fillBars.emplace_back(goals.fill);
    fillTexts.emplace_back(goals.label);
}

}  // namespace kolbrix
