#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// The player's lifetime counters; part of the profile. It keeps them itself, from the hub's events, and saves each.
class StatisticsManager : public Component {
public:
    /// Those started after the tutorial.
    int totalMatches() const { return totalMatches_; }
    void SetTotalMatches(int value);

    int winMatches = 0;
    int loseMatches = 0;
    int tieMatches = 0;
    int winStreak = 0;
    int totalGoalsPlayer = 0;
    int totalGoalsRival = 0;
    int maxCups = 0;
    int powerUpsUsed = 0;
    int videosViewed = 0;
    DateTime firstAccess;  ///< Carried in the record; nothing sets it.

protected:
    void OnEnable() override;

private:
    void OnStartMatch();
    void OnWinMatch();
    void OnLoseMatch();
    void OnTieMatch();
    void OnGoal(bool isP1);
    void OnUpdateCups(int cups);
    void OnUsePowerUp(int index);
    void OnVideoCompleted();

    int totalMatches_ = 0;
};

}  // namespace kolbrix
