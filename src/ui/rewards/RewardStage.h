#pragma once

#include <string_view>

#include "ui/kit/Kit.h"

namespace kolbrix {

class ParticleEffect;

struct RewardStageParts {
    /// Springs up in the middle, before turning rays; about 620 units high.
    Node& prize;
    PushButton& button;
    ParticleEffect& rewardVFX;
};

/// Makes `panel` a screen that presents one prize, under a ribbon and over its one button. For layout files.
RewardStageParts BuildRewardStage(PanelTransitions& panel, std::string buttonName, std::string_view buttonKey);

}  // namespace kolbrix
