#include "services/ads/RewardedVideo.h"

#include "core/EventsManager.h"
#include "engine/Engine.h"
#include "platform/Ads.h"
#include "platform/Platform.h"
#include "services/ads/AdsBridge.h"

namespace kolbrix {
namespace {

/// The latest request for a video. An engine service.
struct VideoRequest {
    Handle<Component> requester;
    Action onReward;
};

void AskForAd(const Component& requester, bool rewarded, const std::string& adName) {
    AdsBridge::currentPanel = requester.Id();
    EventsManager::CastOnWatchAd(rewarded, adName);
}

}  // namespace

void WatchRewardedVideo(Component& requester, const std::string& adName, Action onReward) {
    Service<VideoRequest>() = {requester, std::move(onReward)};
    AskForAd(requester, /*rewarded=*/true, adName);
}

void ShowInterstitialAd(const Component& requester, const std::string& adName) {
    AskForAd(requester, /*rewarded=*/false, adName);
}

void PreloadRewardedVideo() {
    SecondAdNetwork& network = Platform::Get().secondNetwork;
    if (!network.IsReady(AdFormat::Rewarded)) network.Load(AdFormat::Rewarded);
}

void PayVideoRequester() {
    const auto [requester, onReward] = std::exchange(Service<VideoRequest>(), {});
    if (requester && requester->IsRunning() && requester->Id() == AdsBridge::currentPanel) onReward();
}

}  // namespace kolbrix
