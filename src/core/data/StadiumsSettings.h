#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "engine/base/Math.h"

namespace kolbrix {

class Record;

/// The tour of stadiums and what a match is worth in each, from `data/stadiums.json`. `GameInfoManager` owns it.
struct StadiumsSettings {
    /// Where a stadium's art leaves room for its name on the front of its stands, in the art's pixels: the middle of
    /// the name up from the art's middle, the width it may take, and the size and colour of its letters. The game
    /// writes the name there in the player's language; the art itself carries none.
    struct Sign {
        float y = 0;
        float width = 0;
        float size = 0;
        Color color;

        void Fields(Record& record);
    };

    struct StadiumIndex {
        Structs::Stadiums stadium{};
        int unlockCups = 0;
        int winCups = 0;
        int loseCups = 0;
        int winGold = 0;
        /// Cumulative odds of a common, a rare and an epic rival. The rest are legendary.
        std::vector<float> rivalRarities;
        /// Left out for stands that carry no name.
        Sign sign;

        bool HasSign() const { return sign.size > 0; }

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
