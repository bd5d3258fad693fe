#pragma once

#include <optional>

#include "core/data/PlayerInfo.h"
#include "driver/Driver.h"
#include "driver/ScriptedPlayer.h"
#include "driver/TemporaryFolder.h"

namespace kolbrix {

/// The whole game, in which a `ScriptedPlayer` plays one match after another while a referee keeps count.
class Arena : public Object {
public:
    struct Fixture {
        /// Where the scripted player wins about every other match.
        float difficulty = 0.6F;
        /// Both sides play the same card.
        int userLevel = 5;
        int rivalLevel = 5;
        /// In place of the card's.
        std::optional<CardPlayerStats> userStats;
        std::optional<CardPlayerStats> rivalStats;
    };

    struct Tally {
        int matches = 0;
        int wins = 0;
        int losses = 0;
        int goals = 0;
        /// By the last shot before the goal.
        int highShotGoals = 0;
        int lowShotGoals = 0;
        /// Physics steps after which the ball was off the pitch, or some position or speed was no number.
        int escapes = 0;
        int nonNumbers = 0;
        /// The longest that a ball in play stayed on one spot.
        float longestStill = 0;
    };

    explicit Arena(std::uint64_t seed);

    /// Up to the opening toss.
    void KickOff(const Fixture& fixture);
    /// Has the player decide on its keys; false once the match is over. Then run a frame.
    bool NextMove();
    void Play(const Fixture& fixture);

    Driver& Game() { return game_; }
    const Tally& GetTally() const { return tally_; }

private:
    void WatchStep();
    void CountGoal(bool isP1);
    void CountResult();

    TemporaryFolder dataFolder_;
    Driver game_;
    ScriptedPlayer player_;
    Tally tally_;
    std::optional<bool> lastShotWasHigh_;
    Vec2 stillAt_{0, 0};
    float stillFor_ = 0;
    int scored_ = 0;
};

}  // namespace kolbrix
