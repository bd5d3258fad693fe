#pragma once

#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// The day's gifts, one for each video watched, from `data/gifts.json`. `GameInfoManager` owns it.
struct GiftsData {
    struct GiftPhase {
        Structs::RewardType rewardType{};
        int amountReward = 0;
        /// By the kind of reward: a rarity or a power-up.
        int idCard = 0;

        void Fields(Record& record);
    };

    std::vector<GiftPhase> giftPhases;

    void Fields(Record& record);
};

}  // namespace kolbrix
