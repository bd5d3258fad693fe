#pragma once

#include <string>
#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// The pools that the daily quests are drawn from, from `data/quests.json`. `GameInfoManager` owns it.
struct QuestData {
    /// The rows of the quests screen.
    static constexpr int kQuestsPerDay = 3;
    /// The entry of the easy pool that every day begins with.
    static constexpr int kFirstQuestIndex = 1;

    struct QuestInfo {
        Structs::QuestDifficulty questDifficulty{};
        Structs::QuestType questType{};
        int minTarget = 0;
        int maxTarget = 0;
        Structs::RewardType rewardType{};
        int minReward = 0;
        int maxReward = 0;
    };

    struct Quest {
        std::string name;
        QuestInfo questInfo;

        void Fields(Record& record);
    };

    /// A plan for one day: how hard its quests are, and the prize for all of them.
    struct QuestBigReward {
        std::string name;
        Structs::QuestType questType{};
        int target = 0;
        Structs::RewardType bigReward{};
        int reward = 0;
        std::vector<Structs::QuestDifficulty> difficulties;

        void Fields(Record& record);
    };

    std::vector<Quest> easyQuests;
    std::vector<Quest> mediumQuests;
    std::vector<Quest> hardQuests;
    std::vector<QuestBigReward> questBigRewards;

    const std::vector<Quest>& Pool(Structs::QuestDifficulty difficulty) const;
    /// Easy for an id that is in no pool.
    Structs::QuestDifficulty GetQuestDifficulty(std::string_view questId) const;
    /// 0 for an id that is not in that pool.
    int GetQuestIndex(Structs::QuestDifficulty questDifficulty, std::string_view questId) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
