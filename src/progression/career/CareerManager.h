#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kolbrix {

class CareerRewardItem;
class Image;

/// Which of the career's milestones were claimed, and how far along its road the cups reach; part of the profile.
class CareerManager : public Component {
public:
    using Tiles = std::vector<Handle<CareerRewardItem>>;

    /// One flag for each milestone.
    std::vector<bool> careerRewardsClaimed;
    /// From 0 to 1, with the same length of road between any two milestones. As last located.
    float progress = 0;
    /// The last milestone that the cups reach, 0 when they reach none. As last located.
    int currentRewardIndex = 0;

    /// Brings those two up to date with the profile's cups.
    void LocateCups();

    /// Does the same, and sets up one tile for each milestone; the tiles left over are hidden.
    void UpdateProgress(const Tiles& tiles);
    /// The same, with the road's bar filled as far as the cups reach.
    void SetupPanel(const Tiles& tiles, Image& fill);
    /// After a match: has the bar creep on from where it stood `cupsWon` ago. The profile holds those cups already.
    void UpdateProgressBar(const Tiles& tiles, Image& fill, int cupsWon);

private:
    void Locate(int cups);
};

}  // namespace kolbrix
