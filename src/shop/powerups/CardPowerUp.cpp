/*
 * Adds to a stock before casting the event, so listeners read the new amount.
 */
#include "shop/powerups/CardPowerUp.h"

#include "core/data/Field.h"

namespace kolbrix {

void CardPowerUp::AddCards(int count) {
    amount += count;
    NotifyRefreshCard(idCard);
}

void CardPowerUp::Fields(Record& record) {
    FIELD(idCard);
    FIELD(level);
    FIELD(amount);
}

}  // namespace kolbrix
