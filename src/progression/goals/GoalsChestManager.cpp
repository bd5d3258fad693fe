/*
 * Adds the player's goals to one running total, hands out three chests against it in turn and
 * shuts the track after the third until midnight. The total is not reset between chests: what
 * counts for the current one is the total less the thresholds of those before it. Nothing here
 * runs on a timer of its own, so a closed track opens when RefreshIfDue or UpdateTimeText is
 * called after its date. Goals and reopening are saved at once.
 */
#include "progression/goals/GoalsChestManager.h"

#include <array>
#include <numeric>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/StatisticsManager.h"
#include "engine/ui/Image.h"
#include "progression/chests/PanelOpenChest.h"
#include "services/notifications/Reminders.h"
#include "ui/kit/Countdown.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

/// The reload bar covers only the last hours of the wait.
constexpr double refreshTotalTime = 4 * 3600;
constexpr double kUrgentSeconds = 600;

std::array<int, GoalsChestManager::kChestCount> Thresholds() {
    const EconomySettings::EconomyStat& economy = GameInfo().economySettings->economyStat;
    return {economy.goalsChestBronze, economy.goalsChestSilver, economy.goalsChestGold};
}

// The thresholds of the chests before index `chests`, added up. With thresholds of 5, 10 and 15,
// GoalsOfFirst(2) is 15, and 0 chests give 0.
int GoalsOfFirst(int chests) {
    const std::array thresholds = Thresholds();
    return std::accumulate(thresholds.begin(), thresholds.begin() + chests, 0);
}

// An open track has no use for its date, which is moved out of the way.
DateTime FarAfter(DateTime date) {
    constexpr int kYears = 300;
    DateTime::Fields fields = date.Split();
    fields.year += kYears;
    // The fallback serves a day that does not exist 300 years on: 29 February 2000 would land in
    // 2300, which is no leap year.
    return DateTime::From(fields).value_or(date.AddDays(kYears * 365.0));
}

}  // namespace

void GoalsChestManager::OnEnable() {
    Listen(EventsManager::OnGoal, &GoalsChestManager::AddGoals);
}

Structs::ChestType GoalsChestManager::ChestKind(int chest) {
    constexpr std::array kKinds{Structs::ChestType::Goals1, Structs::ChestType::Goals2, Structs::ChestType::Goals3};
    return At(kKinds, chest);
}

int GoalsChestManager::TargetGoals(int chest) {
    const std::array thresholds = Thresholds();
    return At(thresholds, chest);
}

int GoalsChestManager::TotalTargetGoals() {
    return GoalsOfFirst(kChestCount);
}

int GoalsChestManager::GetCurrentTargetGoals() const {
    return TargetGoals(ToInt(goalsChestState));
}

int GoalsChestManager::GetCurrentGoals() const {
    // With thresholds of 5, 10 and 15, a total of 12 on the second chest gives 12 - 5 = 7. The
    // result is negative when an earlier chest was opened before it was full, so a caller that
    // shows it has to clamp it.
    return goals - GoalsOfFirst(ToInt(goalsChestState));
}

bool GoalsChestManager::HasFillGoals() const {
    return isGoalsChestActive && GetCurrentGoals() >= GetCurrentTargetGoals();
}

void GoalsChestManager::AddGoals(bool isP1) {
    if (isP1 || !isGoalsChestActive) return;
    // Goals beyond the third threshold are dropped.
    goals = std::clamp(goals + 1, 0, TotalTargetGoals());
    Profile().Save();
}

void GoalsChestManager::OpenChest() {
    const bool isNewcomer = Profile().statisticsManager->totalMatches() <= 1 && !Profile().tutorialDone;
    if (!firstGoalsChestOpened && isNewcomer) MenuDirector::instance->panelMenu->panelMain->ActivateHand(true);
    firstGoalsChestOpened = true;

    const int chest = ToInt(goalsChestState);
    // The state wraps to the first chest after the third, so RefreshGoalsChest has only the goals
    // to reset.
    goalsChestState = static_cast<Structs::GoalsChestState>((chest + 1) % kChestCount);
    if (chest + 1 == kChestCount) {
        goals = 0;
        isGoalsChestActive = false;
        nextGoalsRefresh = DateTime::Now().NextMidnight();
        RemindAt(Notifications::kGoalsChest, nextGoalsRefresh);
    }
    // This stores the new state together with the contents, so neither can be had without the other.
    PanelOpenChest::instance->ShowChest(ChestKind(chest));
}

void GoalsChestManager::RefreshGoalsChest() {
    nextGoalsRefresh = FarAfter(nextGoalsRefresh);
    isGoalsChestActive = true;
    goals = 0;
    Profile().Save();
    reopened.Cast();
}

bool GoalsChestManager::RefreshIfDue() {
    const bool due = !isGoalsChestActive && nextGoalsRefresh < DateTime::Now();
    if (due) RefreshGoalsChest();
    return due;
}

void GoalsChestManager::UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown) {
    // A track that has just opened has its date 300 years ahead, so there is no wait left to show.
    if (RefreshIfDue()) return;
    const double remaining = nextGoalsRefresh - DateTime::Now();
    countdown.Show(timeLeftText, remaining, kUrgentSeconds);
    // Empty until four hours remain, then filling up: with one hour left it is 1 - 3600 / 14400 =
    // 0.75.
    timerImage.fillAmount = static_cast<float>(std::max(0.0, 1 - remaining / refreshTotalTime));
}

}  // namespace kolbrix
