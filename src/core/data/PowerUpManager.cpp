/*
 * Reads the catalogue of power-ups and lists its ids.
 */
#include "core/data/PowerUpManager.h"

#include "core/data/Field.h"

namespace kolbrix {

// An id is the numeric value of the type, not a position; the list follows catalogue order.
std::vector<int> PowerUpManager::GetPowerUpsIds() const {
    std::vector<int> ids;
    for (const Template& powerUp : powerUps) ids.push_back(ToInt(powerUp.type));
    return ids;
}

void PowerUpManager::Template::Fields(Record& record) {
    FIELD(type);
    FIELD(totalTime);
    FIELD(timeToAlarm);
    FIELD(sizeMultiplier);
    FIELD(shotMultiplier);
}

void PowerUpManager::Fields(Record& record) {
    FIELD(powerUps);
}

}  // namespace kolbrix
