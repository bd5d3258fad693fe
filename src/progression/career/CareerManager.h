#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kolbrix {

/// Which of the career's milestones were claimed, and how far along its road the cups reach; part of the profile.
class CareerManager : public Component {
public:
    /// One flag for each milestone.
    std::vector<bool> careerRewardsClaimed;
    /// From 0 to 1, with the same length of road between any two milestones. As last located.
    float progress = 0;
    /// The last milestone that the cups reach, 0 when they reach none. As last located.
    int currentRewardIndex = 0;

    /// Brings those two up to date with the profile's cups.
    void LocateCups();
};

}  // namespace kolbrix
