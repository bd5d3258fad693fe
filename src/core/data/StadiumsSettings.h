#pragma once

#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// The tour of stadiums and what a match is worth in each, from `data/stadiums.json`. `GameInfoManager` owns it.
struct StadiumsSettings {
    struct StadiumIndex {
        Structs::Stadiums stadium{};
        int unlockCups = 0;
        int winCups = 0;
        int loseCups = 0;
        int winGold = 0;
        /// Cumulative odds of a common, a rare and an epic rival. The rest are legendary.
        std::vector<float> rivalRarities;

        /// For a roll from 0 to 1.
        Structs::CardRarity RivalRarity(float roll) const;
        void Fields(Record& record);
    };

    std::vector<StadiumIndex> stadiums;

    /// Null when the tour does not visit it.
    const StadiumIndex* GetTourIndex(Structs::Stadiums stadium) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
