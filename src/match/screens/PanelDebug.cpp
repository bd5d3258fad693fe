/*
 * Forces a result by feeding the match's own events and director, and keeps the difficulty caption
 * in step with its slider.
 */
#include "match/screens/PanelDebug.h"

#include <fmt/format.h>

#include "core/EventsManager.h"
#include "engine/ui/Text.h"
#include "match/GameDirector.h"

namespace kolbrix {
namespace {

constexpr int kWinnersGoals = 50;
constexpr int kLosersGoals = 2;

void EndMatch(int score1, int score2) {
    GameDirector& director = *GameDirector::instance;
    // Both scores are in place before the time is set to zero.
    director.SetScore1(score1);
    director.SetScore2(score2);
    director.SetTimeLeft(0);
}

/// The goals are cast so that chests and quests count them.
void CastRout(bool userLoses) {
    for (int goal = 0; goal < kWinnersGoals; ++goal) EventsManager::CastGoal(userLoses);
    for (int goal = 0; goal < kLosersGoals; ++goal) EventsManager::CastGoal(!userLoses);
}

}  // namespace

void PanelDebug::UpdateSlider() {
    constexpr float kHundredths = 100;
    // Rounds to two decimals: 0.456 becomes 45.6, then 46, and is shown as 0.46.
    const auto rounded = static_cast<float>(RoundToInt(difficultySlider->Value() * kHundredths));
    difficultyText->SetText(fmt::format("{}", rounded / kHundredths));
}

void PanelDebug::OnWin() {
    CastRout(/*userLoses=*/false);
    EndMatch(kWinnersGoals, kLosersGoals);
}

void PanelDebug::OnLose() {
    CastRout(/*userLoses=*/true);
    EndMatch(kLosersGoals, kWinnersGoals);
}

void PanelDebug::OnTie() {
    // No goals are cast here, since the score is 0 to 0.
    EndMatch(0, 0);
}

}  // namespace kolbrix
