#pragma once

#include "engine/scene/Component.h"
#include "platform/Ads.h"

namespace kolbrix {

/// Drives the mediation service and the second ad network, which is tried first. It lasts the whole
/// run. Screens never call it: they go through RewardedVideo.h and AdsBridge.
class AdsController : public Singleton<AdsController> {
public:
    static inline Event<> OnCheckingReward;
    /// The two load events are only ever raised with false.
    static inline Event<bool> OnLoadRewardedAd;
    static inline Event<bool> OnLoadInterstitialAd;
    static inline Event<> OnCloseRewardedAd;
    static inline Event<> OnCloseInterstitialAd;
    static inline Event<> OnShowInterstitial;

    static constexpr const char* kAppKey = "kolbrix-house";
    static constexpr const char* kBannerPlacement = "kolbrix-house/1";
    static constexpr const char* kInterstitialPlacement = "kolbrix-house/2";
    static constexpr const char* kRewardedPlacements[] = {"kolbrix-house/3", "kolbrix-house/4"};

    /// Starts both networks, once, during start-up. A start that fails is not tried again.
    void Initialize();
    void LoadRewardedAd(bool show, const std::string& id);
    void LoadInterstitial(bool show, const std::string& id);
    static void ShowBanner();

    void OnRewardedAdClosed();
    static void OnRewardedAdCompleted() { OnCheckingReward.Cast(); }

    /// True from when an interstitial is shown until half a second after a full-screen ad closes.
    bool adIsPlaying() const { return adIsPlayingR; }

    bool isInitialized = false;
    bool showOnLoadInterstitial = false;
    bool showOnLoadRewarded = false;
    /// Counts closing a rewarded ad as earning its reward.
    bool rewardOnClose = false;

private:
    void Awake() override;

    void OnInitialized(bool succeeded);
    static void LoadBanner();

    void LoadRewardedUnits(const AdListener& listener);
    /// Unit A if it is ready, else unit B if that is, else null.
    AdUnit* ReadyRewardedUnit() const;
    Routine WaitForLoadingRewarded();
    void OnRewardedEvent(AdEvent event, const std::string& message);

    bool HasInterstitial() const;
    void ShowInterstitial();
    Routine WaitForLoadingInterstitial();
    void OnInterstitialEvent(AdEvent event, const std::string& message);
    void ClearPlayingSoon();

    std::shared_ptr<AdUnit> interstitial_;
    std::vector<std::shared_ptr<AdUnit>> rewardedUnits_;
    bool adIsPlayingR = false;
};

}  // namespace kolbrix
