/*
 * Turns a number of cups into the last milestone reached and a fraction of the road, and sets up
 * the tiles and the bar from these. Locate writes both results into shared fields, which the other
 * methods read right after it. The animation after a match locates an older number of cups for its
 * starting point, then locates the profile's own again.
 */
#include "progression/career/CareerManager.h"

#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/data/CareerData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "progression/career/CareerRewardItem.h"

namespace kolbrix {

void CareerManager::LocateCups() {
    Locate(Profile().cups());
}

void CareerManager::Locate(int cups) {
    const auto& phases = GameInfo().careerData->careerPhases;
    const int last = Count(phases) - 1;
    currentRewardIndex = 0;
    for (int i = 0; i <= last; ++i) {
        // The last match wins, so the milestones must be listed by rising cups.
        if (cups >= At(phases, i).unlockCups) currentRewardIndex = i;
    }
    const int from = At(phases, currentRewardIndex).unlockCups;
    const int span = At(phases, std::min(currentRewardIndex + 1, last)).unlockCups - from;
    const float withinSegment = span > 0 ? static_cast<float>(cups - from) / static_cast<float>(span) : 0;
    // With five milestones, 150 cups between one of index 1 at 100 and the next at 200 give (1 +
    // 0.5) / 4 = 0.375. At the last milestone the span is 0, which leaves exactly 1; cups below
    // the first are clamped to 0.
    progress = Clamp01((static_cast<float>(currentRewardIndex) + withinSegment) / static_cast<float>(last));
}

void CareerManager::UpdateProgress(const Tiles& tiles) {
    const auto& phases = GameInfo().careerData->careerPhases;
    for (int i = 0; i < Count(tiles); ++i) {
        if (HasIndex(phases, i)) {
            At(tiles, i)->Setup(i, At(phases, i));
        } else {
            At(tiles, i)->SetActive(false);
        }
    }
    LocateCups();
}

void CareerManager::SetupPanel(const Tiles& tiles, Image& fill) {
    UpdateProgress(tiles);
    // A tween still running from an earlier call would overwrite the fill set here.
    tween::KillAllOf(fill);
    fill.fillAmount = progress;
}

void CareerManager::UpdateProgressBar(const Tiles& tiles, Image& fill, int cupsWon) {
    constexpr float kSeconds = 3;
    Locate(Profile().cups() - cupsWon);
    // Kept aside because SetupPanel overwrites `progress` with the present value.
    const float before = progress;
    SetupPanel(tiles, fill);
    fill.fillAmount = before;
    // `fill` is captured by reference, so it has to outlive the tween.
    tween::Field(fill, fill.fillAmount, progress, kSeconds).OnComplete(this, [this, tiles, &fill] {
        PlaySfx(&SoundBank::reachTargetProgression);
        SetupPanel(tiles, fill);
        At(tiles, currentRewardIndex)->CelebrateStadium();
    });
}

}  // namespace kolbrix
