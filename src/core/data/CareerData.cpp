/*
 * Maps each milestone, and the list that holds them, to a Record through one FIELD per stored
 * member.
 */
#include "core/data/CareerData.h"

#include "core/data/Field.h"

namespace kolbrix {

void CareerData::CareerPhase::Fields(Record& record) {
    FIELD(rewardType);
    FIELD(unlockCups);
    FIELD(amountReward);
    FIELD(itemType);
    FIELD(idCard);
}

void CareerData::Fields(Record& record) {
    FIELD(careerPhases);
}

}  // namespace kolbrix
