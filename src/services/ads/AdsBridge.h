#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The game's one entry point for ads: it answers `EventsManager::OnWatchAd`, keeps the blocking
/// overlay up while an ad loads, reports each outcome and hands rewards back. It lasts the whole
/// run. A screen that wants an ad uses RewardedVideo.h.
class AdsBridge : public Singleton<AdsBridge> {
public:
    /// Who asked for the latest ad.
    static inline ObjectId currentPanel;
    /// Raised once for each reward, whoever asked. For counters; a requester uses `WatchRewardedVideo`.
    static inline Event<> OnGetReward;

    void ShowAd(bool isRewarded, const std::string& id);
    /// Does nothing until the ads controller has started, which then shows the banner itself.
    static void ShowBanner();

    /// The longest that the overlay waits for an ad, in seconds.
    float waitTimePanel = 10;
    bool panelIsEnabled = false;

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void OnUpdate();

    void PanelOn(bool rewarded);
    /// Takes the overlay down in the next frame, and ends the overlay's timers and any close check.
    void PanelOff();
    Routine WaitPanel(bool rewarded);
    /// Gives up on the ad being waited for: one that loads later is not shown.
    void CancelShow(bool rewarded);
    void OnLoadFailed(bool rewarded);

    void CloseRewardedAd();
    void CloseInterstitialAd();
    Routine CheckIfRewarded();

    /// A reward has been reported. It waits for the frame's update, so that listeners run in an ordinary step.
    bool hasRewarded = false;
    bool giveReward = false;
};

}  // namespace kolbrix
