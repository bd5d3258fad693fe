/*
 * Turns match, goal, cup, power-up and rewarded-video events into counters on the player's
 * profile. OnEnable ties each event to a handler, and most handlers hand their counter to
 * CountAndSave, which raises it and saves the profile at once. The number of started matches goes
 * through SetTotalMatches instead, which also reports it to analytics.
 */
#include "core/profile/StatisticsManager.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "services/ads/AdsBridge.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

void CountAndSave(int& counter) {
    ++counter;
    Profile().Save();
}

}  // namespace

void StatisticsManager::OnEnable() {
    Listen(EventsManager::OnStartMatch, &StatisticsManager::OnStartMatch);
    Listen(EventsManager::OnWinMatch, &StatisticsManager::OnWinMatch);
    Listen(EventsManager::OnLoseMatch, &StatisticsManager::OnLoseMatch);
    Listen(EventsManager::OnTieMatch, &StatisticsManager::OnTieMatch);
    Listen(EventsManager::OnGoal, &StatisticsManager::OnGoal);
    Listen(EventsManager::OnChangeCups, &StatisticsManager::OnUpdateCups);
    Listen(EventsManager::OnUsePowerUp, &StatisticsManager::OnUsePowerUp);
    Listen(AdsBridge::OnGetReward, &StatisticsManager::OnVideoCompleted);
}

// A negative value becomes 0. Saving is left to the caller, as OnStartMatch does.
void StatisticsManager::SetTotalMatches(int value) {
    totalMatches_ = std::max(value, 0);
    SetAnalytics(INT_PARAMS::balance_match, totalMatches_);
}

void StatisticsManager::OnStartMatch() {
    if (!Profile().tutorialDone) return;
    SetTotalMatches(totalMatches_ + 1);
    Profile().Save();
}

void StatisticsManager::OnWinMatch() {
    // Changed before CountAndSave, so that its one save holds both the streak and the win.
    ++winStreak;
    CountAndSave(winMatches);
}

void StatisticsManager::OnLoseMatch() {
    winStreak = 0;
    CountAndSave(loseMatches);
}

void StatisticsManager::OnTieMatch() {
    // A tie ends the streak just as a loss does.
    winStreak = 0;
    CountAndSave(tieMatches);
}

void StatisticsManager::OnGoal(bool isP1) {
    CountAndSave(isP1 ? totalGoalsRival : totalGoalsPlayer);
}

void StatisticsManager::OnUpdateCups(int cups) {
    if (cups <= maxCups) return;
    maxCups = Profile().cups();
    Profile().Save();
}

void StatisticsManager::OnUsePowerUp(int /*index*/) {
    CountAndSave(powerUpsUsed);
}

void StatisticsManager::OnVideoCompleted() {
    CountAndSave(videosViewed);
}

}  // namespace kolbrix
