/*
 * Draws the goals chest track from the profile's GoalsChestManager and keeps no track state of its
 * own. Setup redraws everything when the panel is enabled and when the track reports that it has
 * reopened. In between, OnUpdate drives only the countdown of a closed track, and that call may
 * itself open the track and so lead back to Setup.
 */
#include "progression/goals/PanelGoalsChests.h"

#include <fmt/format.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/goals/ChestInfo.h"
#include "progression/goals/GoalsChestManager.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

constexpr Color kLockedTint{0.6F, 0.6F, 0.6F, 1};
constexpr Color kOpenedTint{0.25F, 0.25F, 0.25F, 1};

}  // namespace

Node& PanelGoalsChests::Parent() {
    return MenuDirector::instance->panelMenu->panelMain->GetNode();
}

void PanelGoalsChests::OnEnable() {
    Listen(EventsManager::OnUpdate, &PanelGoalsChests::OnUpdate);
    Listen(Profile().goalsChestManager->reopened, &PanelGoalsChests::Setup);
    Setup();
}

void PanelGoalsChests::OnUpdate() {
    GoalsChestManager& track = *Profile().goalsChestManager;
    // Skipped for an open track, whose date lies centuries ahead and would make a meaningless
    // countdown.
    if (!track.isGoalsChestActive) track.UpdateTimeText(*reloadTime, *reloadFill, countdown_);
}

void PanelGoalsChests::Setup() {
    const bool isOpen = Profile().goalsChestManager->isGoalsChestActive;
    reloadBack->SetActive(!isOpen);
    hint->SetActive(isOpen);
    for (int index = 0; index < GoalsChestManager::kChestCount; ++index) SetupChest(index);
}

// Chests before the current one count as opened, those after it as locked. The current one has one
// of two glitters, depending on whether it is full.
void PanelGoalsChests::SetupChest(int index) {
    const GoalsChestManager& track = *Profile().goalsChestManager;
    const int current = ToInt(track.goalsChestState);
    At(locks, index)->SetActive(index > current);
    At(checks, index)->SetActive(index < current);
    At(progressFX, index)->SetActive(index == current && !track.HasFillGoals());
    At(completedFX, index)->SetActive(index == current && track.HasFillGoals());

    const int target = GoalsChestManager::TargetGoals(index);
    // Clamped at both ends: a total that runs past this chest's target shows as 5/5 rather than
    // 8/5, and a negative count as 0. The value holds for the current chest only, and the branches
    // below replace it for the others.
    int goals = std::clamp(track.GetCurrentGoals(), 0, target);
    Color tint = kWhite;
    if (index < current) {
        goals = target;
        tint = kOpenedTint;
    } else if (index > current) {
        goals = 0;
        tint = kLockedTint;
    }
    At(fillTexts, index)->SetText(fmt::format("{}/{}", goals, target));
    At(fillBars, index)->fillAmount = static_cast<float>(goals) / static_cast<float>(target);

    ChestInfo& card = *At(chests, index);
    card.Setup(GoalsChestManager::ChestKind(index));
    card.chestBase->color = tint;
    card.chestTop->color = tint;
}

void PanelGoalsChests::Hide() {
    PanelTransitions::Hide();
    MenuDirector::instance->panelMenu->topButtons->Show(kTopBarDelay);
}

}  // namespace kolbrix
