#include "progression/goals/GoalsChestManager.h"

#include <array>
#include <numeric>

#include "core/EventsManager.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"

namespace kolbrix {
namespace {

constexpr int kChestCount = 3;

std::array<int, kChestCount> Thresholds() {
    const EconomySettings::EconomyStat& economy = GameInfo().economySettings->economyStat;
    return {economy.goalsChestBronze, economy.goalsChestSilver, economy.goalsChestGold};
}

int GoalsOfFirst(int chests) {
    const std::array thresholds = Thresholds();
    return std::accumulate(thresholds.begin(), thresholds.begin() + chests, 0);
}

// An open track has no use for its date, which is moved out of the way.
DateTime FarAfter(DateTime date) {
    constexpr int kYears = 300;
    DateTime::Fields fields = date.Split();
    fields.year += kYears;
    return DateTime::From(fields).value_or(date.AddDays(kYears * 365.0));
}

}  // namespace

void GoalsChestManager::OnEnable() {
    Listen(EventsManager::OnGoal, &GoalsChestManager::AddGoals);
}

int GoalsChestManager::TotalTargetGoals() {
    return GoalsOfFirst(kChestCount);
}

int GoalsChestManager::GetCurrentTargetGoals() const {
    return Thresholds().at(ToIndex(goalsChestState));
}

int GoalsChestManager::GetCurrentGoals() const {
    return goals - GoalsOfFirst(ToInt(goalsChestState));
}

bool GoalsChestManager::HasFillGoals() const {
    return isGoalsChestActive && GetCurrentGoals() >= GetCurrentTargetGoals();
}

void GoalsChestManager::AddGoals(bool isP1) {
    if (isP1 || !isGoalsChestActive) return;
    goals = std::clamp(goals + 1, 0, TotalTargetGoals());
    Profile().Save();
}

void GoalsChestManager::RefreshGoalsChest() {
    nextGoalsRefresh = FarAfter(nextGoalsRefresh);
    isGoalsChestActive = true;
    goals = 0;
    Profile().Save();
}

bool GoalsChestManager::RefreshIfDue() {
    const bool due = !isGoalsChestActive && nextGoalsRefresh < DateTime::Now();
    if (due) RefreshGoalsChest();
    return due;
}

}  // namespace kolbrix
