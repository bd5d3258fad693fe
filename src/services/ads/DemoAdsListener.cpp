#include "services/ads/DemoAdsListener.h"

#include "engine/ui/Text.h"
#include "services/ads/AdsBridge.h"

namespace kolbrix {

void DemoAdsListener::OnEnable() {
    Listen(AdsBridge::OnGetReward, &DemoAdsListener::GetReward);
}

void DemoAdsListener::GetReward() {
    ++amount;
    OnRewardedAd.Cast();
}

void DemoAdsListener::SetAmount(Text& label) const {
    label.SetText(std::to_string(amount));
}

}  // namespace kolbrix
