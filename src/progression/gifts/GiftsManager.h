#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Countdown;
class Image;
class Text;

/// Today's place on the track of video gifts, which starts again at midnight; part of the profile.
class GiftsManager : public Component {
public:
    /// The gifts earned today, which is also the index of the next.
    int dailyVideoIndex = 0;
    DateTime nextGiftsRefresh;

    /// Starts the track again. Does not save.
    void GenerateGifts();
    /// The same once midnight has passed, and saves. The profile asks on every frame.
    void RefreshIfDue();
    /// Whether a gift can still be earned today.
    bool HasVideos() const;
    /// The gifts tab's step for each frame: `RefreshIfDue`, then the countdown and its ring.
    void UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown);
    /// Pays the next gift, if one is left, and saves. Gold and gems burst from `rewardTransform`.
    void GiveReward(const Node& rewardTransform);
};

}  // namespace kolbrix
