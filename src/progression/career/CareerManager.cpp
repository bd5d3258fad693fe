#include "progression/career/CareerManager.h"

#include "core/Lists.h"
#include "core/data/CareerData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"

namespace kolbrix {

void CareerManager::LocateCups() {
    const auto& phases = GameInfo().careerData->careerPhases;
    const int cups = Profile().cups();
    const int last = Count(phases) - 1;
    currentRewardIndex = 0;
    for (int i = 0; i <= last; ++i) {
        if (cups >= At(phases, i).unlockCups) currentRewardIndex = i;
    }
    const int from = At(phases, currentRewardIndex).unlockCups;
    const int span = At(phases, std::min(currentRewardIndex + 1, last)).unlockCups - from;
    const float withinSegment = span > 0 ? static_cast<float>(cups - from) / static_cast<float>(span) : 0;
    progress = Clamp01((static_cast<float>(currentRewardIndex) + withinSegment) / static_cast<float>(last));
}

}  // namespace kolbrix
