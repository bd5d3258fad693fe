#pragma once

#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// The milestones of the career road, from `data/career.json`. `GameInfoManager` owns it. Saves flag the claimed ones
/// by position, so new milestones go at the end.
struct CareerData {
    struct CareerPhase {
        Structs::RewardType rewardType{};
        int unlockCups = 0;
        int amountReward = 0;
        Structs::ItemTypes itemType{};
        /// By the kind of reward: a rarity, a power-up, a stadium's index or a variant of `itemType`.
        int idCard = 0;

        void Fields(Record& record);
    };

    std::vector<CareerPhase> careerPhases;

    void Fields(Record& record);
};

}  // namespace kolbrix
