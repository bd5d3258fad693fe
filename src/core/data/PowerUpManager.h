#pragma once

#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// The catalogue of power-ups, from `data/power-ups.json`. `GameInfoManager` owns it; a match makes each footballer's
/// own power-ups from its entries.
struct PowerUpManager {
    struct Template {
        Structs::PowerUpTypes type{};
        float totalTime = 0;    ///< Seconds.
        float timeToAlarm = 0;  ///< The goal wall warns this many seconds before it drops.
        float sizeMultiplier = 1;
        float shotMultiplier = 1;

        void Fields(Record& record);
    };

    /// In the order of `Structs::PowerUpTypes`.
    std::vector<Template> powerUps;

    std::vector<int> GetPowerUpsIds() const;
    void Fields(Record& record);
};

}  // namespace kolbrix
