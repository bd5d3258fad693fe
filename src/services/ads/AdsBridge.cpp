#include "services/ads/AdsBridge.h"

#include "core/EventsManager.h"
#include "services/ads/AdsController.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {
namespace {

/// How long after the close a network may still report the reward.
constexpr float kLateRewardSeconds = 0.5F;

enum class AdState { LeftEarly = -1, FailedToLoad = 0, Watched = 1 };

void ReportAdView(AdState state) {
    AnalyticsManager::instance->AdView(static_cast<int>(state));
}

void NameAd(std::string_view name, std::string_view type) {
    SetAnalytics(STRING_PARAMS::ad_name, name);
    SetAnalytics(STRING_PARAMS::ad_type, type);
}

}  // namespace

void AdsBridge::OnEnable() {
    Listen(EventsManager::OnWatchAd, &AdsBridge::ShowAd);
    Listen(EventsManager::OnUpdate, &AdsBridge::OnUpdate);
    Listen(AdsController::OnCloseRewardedAd, &AdsBridge::CloseRewardedAd);
    Listen(AdsController::OnCloseInterstitialAd, &AdsBridge::CloseInterstitialAd);
    Listen(AdsController::OnCheckingReward, [this] { hasRewarded = true; });
    Listen(AdsController::OnLoadRewardedAd, [this](bool) { OnLoadFailed(/*rewarded=*/true); });
    Listen(AdsController::OnLoadInterstitialAd, [this](bool) { OnLoadFailed(/*rewarded=*/false); });
}

void AdsBridge::ShowAd(bool isRewarded, const std::string& id) {
    NameAd(id, isRewarded ? "REWARDED" : "INTERSTITIAL");
    PanelOn(isRewarded);
    if (isRewarded) {
        AdsController::instance->LoadRewardedAd(/*show=*/true, "");
    } else {
        AdsController::instance->LoadInterstitial(/*show=*/true, id);
    }
}

void AdsBridge::ShowBanner() {
    if (!AdsController::instance->isInitialized) return;
    NameAd("BANNER", "BANNER");
    AdsController::ShowBanner();
}

void AdsBridge::OnUpdate() {
    if (!std::exchange(hasRewarded, false)) return;
    giveReward = true;
    ReportAdView(AdState::Watched);
    // Before the listeners, so that none of them can leave the overlay up by throwing.
    PanelOff();
    OnGetReward.Cast();
    PayVideoRequester();
}

void AdsBridge::PanelOn(bool rewarded) {
    CancelInvokes();
    panelIsEnabled = true;
    ShowPanelManager::Show(true);
    StartRoutine(WaitPanel(rewarded));
}

void AdsBridge::PanelOff() {
    Invoke(0, [this] {
        panelIsEnabled = false;
        ShowPanelManager::Show(false);
    });
    StopAllRoutines();
}

Routine AdsBridge::WaitPanel(bool rewarded) {
    co_await Seconds(waitTimePanel);
    CancelShow(rewarded);
}

void AdsBridge::CancelShow(bool rewarded) {
    if (!panelIsEnabled) return;
    AdsController& controller = *AdsController::instance;
    (rewarded ? controller.showOnLoadRewarded : controller.showOnLoadInterstitial) = false;
    PanelOff();
}

void AdsBridge::OnLoadFailed(bool rewarded) {
    CancelShow(rewarded);
    ReportAdView(AdState::FailedToLoad);
}

void AdsBridge::CloseRewardedAd() {
    PanelOff();
    StartRoutine(CheckIfRewarded());
}

Routine AdsBridge::CheckIfRewarded() {
    co_await Seconds(kLateRewardSeconds);
    if (!std::exchange(giveReward, false)) ReportAdView(AdState::LeftEarly);
}

void AdsBridge::CloseInterstitialAd() {
    PanelOff();
    ReportAdView(AdState::Watched);
}

}  // namespace kolbrix
