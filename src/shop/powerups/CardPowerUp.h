#pragma once

#include "engine/base/Event.h"

namespace kolbrix {

class Record;

/// The player's stock of one power-up. `CardsManager` owns it.
struct CardPowerUp {
    CardPowerUp() = default;
    explicit CardPowerUp(int powerUp) : idCard(powerUp) {}

    int idCard = 0;  ///< A `Structs::PowerUpTypes`.
    int level = 1;
    int amount = 0;

    /// Cast with the power-up whose stock has changed.
    static inline Event<int> OnRefreshCard;
    static void NotifyRefreshCard(int powerUp) { OnRefreshCard.Cast(powerUp); }

    /// Negative to take away, without a bound. Does not save.
    void AddCards(int count);
    void Fields(Record& record);
};

}  // namespace kolbrix
