#pragma once

#include <string>
#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// What every kind of chest holds at every stadium, from `data/chests.json`. `GameInfoManager` owns it.
struct ChestData {
    /// Gold or gems, both ends included. A chest has the reward when its entry names it.
    struct Item {
        bool hasReward = false;
        int min = 0;
        int max = 0;

        void Fields(Record& record);
    };

    /// `amount` cards, spread over some slots with a different footballer in each, and perhaps one slot more.
    struct CardAmount {
        int amount = 0;
        int slotMin = 0;
        int slotMax = 0;
        int amountExtra = 0;
        float probExtra = 0;

        void Fields(Record& record);
    };

    struct CardsItem {
        CardAmount commons;
        CardAmount rares;
        CardAmount epics;
        CardAmount legendaries;

        const CardAmount& Of(Structs::CardRarity rarity) const;
        void Fields(Record& record);
    };

    struct ChestInfo {
        Structs::RewardType costType{};
        int price_shop = 0;
        Item gold;
        Item gems;
        CardsItem cards;

        void Fields(Record& record);
    };

    struct Chest {
        std::string name;
        /// In the order of the tour.
        std::vector<ChestInfo> stadiums;

        void Fields(Record& record);
    };

    /// In the order of `Structs::ChestType`.
    std::vector<Chest> chests;

    const ChestInfo& Get(Structs::ChestType type, int stadiumIndex) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
