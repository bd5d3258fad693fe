#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Text;

/// A sample of listening to rewards: while active it counts every one, whoever asked for the video.
/// No scene carries it.
class DemoAdsListener : public Component {
public:
    /// Shows the count on a label.
    void SetAmount(Text& label) const;

    int amount = 0;
    Event<> OnRewardedAd;

private:
    void OnEnable() override;
    void GetReward();
};

}  // namespace kolbrix
