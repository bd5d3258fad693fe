#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Today's place on the track of video gifts, which starts again at midnight; part of the profile.
class GiftsManager : public Component {
public:
    /// The gifts earned today, which is also the index of the next.
    int dailyVideoIndex = 0;
    DateTime nextGiftsRefresh;

    /// Starts the track again. Does not save.
    void GenerateGifts();
    /// The same once midnight has passed, and saves.
    void RefreshIfDue();
    /// Whether a gift can still be earned today.
    bool HasVideos() const;
};

}  // namespace kolbrix
