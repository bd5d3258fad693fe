#pragma once

#include <string>
#include <vector>

#include "core/data/NamesConfiguration.h"
#include "core/data/Structs.h"
#include "engine/base/DateTime.h"

namespace kolbrix {

/// The calendar of timed events and their matches, from `data/events.json`. `GameInfoManager` owns it. Only
/// `activeEvent` changes while the game runs.
struct EventData {
    struct EventConfig {
        std::string name;
        Structs::EventNames eventName{};
        Structs::EventTypes eventType{};
        int order = 0;  ///< 1 swaps the two clubs that a challenge chain offers.
        float eventLengthDays = 0;
        int startDay = 0;
        int startMonth = 0;
        int startYear = 0;

        /// Local midnight; none when the three numbers are no date.
        std::optional<DateTime> Start() const;
        void Fields(Record& record);
    };

    /// How the opponent of one match plays, and what beating them pays.
    struct Challenge {
        RivalNamesConfiguration rivalConfiguration;
        int levelRival = 0;
        float difficultyRival = 0;
        std::vector<Structs::PowerUpTypes> powerUpsRival;
        Structs::RewardType rewardType{};
        int rewardId = 0;  ///< By the kind of reward: a rarity or a power-up.
        int rewardAmount = 0;

        void Fields(Record& record);
    };

    struct ChainChallengeMatchData : Challenge {
        int day = 0;
        PlayerNamesConfiguration playerConfiguration;
        int levelPlayer = 0;

        void Fields(Record& record);
    };

    struct ChainChallengeData {
        std::string name;
        TeamNamesConfiguration teamPlayer;
        RivalTeamNamesConfiguration teamRival;
        Structs::EventNames eventName{};
        std::vector<ChainChallengeMatchData> matchList;

        void Fields(Record& record);
    };

    /// The weekly event names no club or footballer here: it draws its rivals.
    struct RivalMatchData : Challenge {
        RivalTeamNamesConfiguration teamRival;

        void Fields(Record& record);
    };

    struct KingOfTheHillMatchData {
        int cost = 0;  ///< In tickets.
        std::vector<RivalMatchData> rivals;

        void Fields(Record& record);
    };

    struct KingOfTheHillData {
        std::string name;
        Structs::EventNames eventName{};
        std::vector<KingOfTheHillMatchData> matchList;

        void Fields(Record& record);
    };

    EventConfig reciclableEventConfig;
    /// Where two overlap, the earlier in the list runs.
    std::vector<EventConfig> eventConfigs;
    KingOfTheHillData reciclableEvent;
    std::vector<ChainChallengeData> chainChallengeList;
    std::vector<KingOfTheHillData> kingOfTheHillList;
    /// Null while no event runs.
    const EventConfig* activeEvent = nullptr;

    /// Chooses the dated event that runs now, or else the weekly one.
    void SetActiveEvent();
    /// The zero date when no event runs.
    DateTime GetEventEndDate() const;
    // The active event's matches; null when it has none of that kind.
    const ChainChallengeData* GetChainChallengeEvent() const;
    const KingOfTheHillData* GetKingOfTheHillEvent() const;
    /// How many steps the event of a calendar entry has.
    int StepCount(const EventConfig& config) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
