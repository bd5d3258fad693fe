// How a screen asks for an ad.
#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// Plays the rewarded video `adName` and runs `onReward`, once, if the player earns its reward:
///
///     WatchRewardedVideo(*this, "FREECOINS", [this] { GiveCoins(); });
///
/// It does not run when the video is left early or fails, when another ad has been asked for since,
/// or when `requester` is by then inactive or destroyed. It runs after the listeners of `AdsBridge::OnGetReward`.
void WatchRewardedVideo(Component& requester, const std::string& adName, Action onReward);

void ShowInterstitialAd(const Component& requester, const std::string& adName);

/// Has the second network fetch a video if it has none, for a screen that may soon offer one.
void PreloadRewardedVideo();

/// For AdsBridge only: a reward has been earned.
void PayVideoRequester();

}  // namespace kolbrix
