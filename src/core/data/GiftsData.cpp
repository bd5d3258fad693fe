/*
 * Binds the members of the gift list and its entries to record fields of the same name.
 */
#include "core/data/GiftsData.h"

#include "core/data/Field.h"

namespace kolbrix {

void GiftsData::GiftPhase::Fields(Record& record) {
    FIELD(rewardType);
    FIELD(amountReward);
    FIELD(idCard);
}

void GiftsData::Fields(Record& record) {
    FIELD(giftPhases);
}

}  // namespace kolbrix
