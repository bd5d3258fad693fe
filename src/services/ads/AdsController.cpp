#include "services/ads/AdsController.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"

namespace kolbrix {
namespace {

constexpr float kLoadBudgetSeconds = 5;
/// The app resumes a moment after an ad closes, and that resume must still see the flag.
constexpr float kPlayingGraceSeconds = 0.5F;

using LogLines = std::map<AdEvent, std::string>;

const LogLines kInterstitialLines = {
    {AdEvent::BiddingFinished, "Interstitial client-side bidding finished!"},
    {AdEvent::Loaded, "Interstitial loaded!"},
    {AdEvent::Shown, "Interstitial is being shown!"},
    {AdEvent::FailedToLoad, "Interstitial failed to load. Reason: "},
    {AdEvent::FailedToShow, "Interstitial failed to show. Reason: "},
    {AdEvent::Impression, "Interstitial impression!"},
    {AdEvent::Dismissed, "Interstitial dismissed! Resume gameplay"},
};

const LogLines kRewardedLines = {
    {AdEvent::BiddingFinished, "Rewarded client-side bidding finished!"},
    {AdEvent::Loaded, "Rewarded loaded!"},
    {AdEvent::Shown, "Rewarded showed!"},
    {AdEvent::FailedToLoad, "Rewarded failed to load. Reason: "},
    {AdEvent::FailedToShow, "Rewarded failed to show. Reason: "},
    {AdEvent::Impression, "Rewarded impression!"},
    {AdEvent::Dismissed, "Rewarded dismissed!"},
    {AdEvent::RewardEarned, "Rewarded earned reward!"},
};

const LogLines kBannerLines = {
    {AdEvent::Loaded, "Banner loaded! placementId: "},
    {AdEvent::Impression, "Banner impression! placementId: "},
    {AdEvent::Clicked, "Banner clicked! placementId: "},
};

void LogEvent(const LogLines& lines, AdEvent event, const std::string& detail) {
    if (lines.contains(event)) Log(lines.at(event) + detail);
}

AdMediation& Mediation() {
    return Platform::Get().mediation;
}

SecondAdNetwork& SecondNetwork() {
    return Platform::Get().secondNetwork;
}

template <class Condition>
Routine WithinLoadBudget(Condition isReady) {
    for (float left = kLoadBudgetSeconds; left > 0 && !isReady(); left -= Time::Delta()) co_await NextFrame();
}

}  // namespace

void AdsController::Awake() {
    if (!ClaimInstance()) return;
    SecondNetwork().SetRewardedListener(Guard([this](AdEvent event, const std::string&) {
        if (event == AdEvent::Dismissed) OnRewardedAdClosed();
        if (event == AdEvent::RewardEarned) OnRewardedAdCompleted();
    }));
}

void AdsController::Initialize() {
    Mediation().Launch(kAppKey, {.automateConsent = true}, Guard([this](bool succeeded) { OnInitialized(succeeded); }));
    SecondNetwork().Load(AdFormat::Rewarded);
    SecondNetwork().Load(AdFormat::Interstitial);
}

void AdsController::OnInitialized(bool succeeded) {
    isInitialized = succeeded;
    if (!succeeded) {
        Log("The ads mediation service did not start", LogLevel::Warning);
        return;
    }
    LoadBanner();
    // These only warm the service up. A request that came first keeps its own units.
    if (rewardedUnits_.empty()) LoadRewardedUnits({});
}

void AdsController::LoadBanner() {
    Mediation().CreateBanner(
        kBannerPlacement, AdMediation::BannerSize::Phone, AdMediation::BannerPosition::Top,
        [](AdEvent event, const std::string&) { LogEvent(kBannerLines, event, kBannerPlacement); });
    ShowBanner();
}

void AdsController::ShowBanner() {
    Log("SHOW BANNER");
    Mediation().ShowBanner(kBannerPlacement);
}

void AdsController::LoadRewardedAd(bool show, const std::string& /*id*/) {
    LoadRewardedUnits(Guard(std::bind_front(&AdsController::OnRewardedEvent, this)));
    showOnLoadRewarded = show;
    if (SecondNetwork().IsReady(AdFormat::Rewarded)) {
        SecondNetwork().Show(AdFormat::Rewarded);
    } else if (AdUnit* unit = ReadyRewardedUnit()) {
        unit->Show();
    } else {
        StartRoutine(WaitForLoadingRewarded());
    }
}

void AdsController::LoadRewardedUnits(const AdListener& listener) {
    rewardedUnits_.clear();
    for (const char* placement : kRewardedPlacements) {
        rewardedUnits_.push_back(Mediation().CreateUnit(AdFormat::Rewarded, placement, listener));
    }
    for (const auto& unit : rewardedUnits_) unit->Load();
}

AdUnit* AdsController::ReadyRewardedUnit() const {
    for (const auto& unit : rewardedUnits_) {
        if (unit->IsReady()) return unit.get();
    }
    return nullptr;
}

Routine AdsController::WaitForLoadingRewarded() {
    co_await WithinLoadBudget([this] { return ReadyRewardedUnit() != nullptr; });
    if (showOnLoadRewarded && ReadyRewardedUnit()) ReadyRewardedUnit()->Show();
}

void AdsController::OnRewardedEvent(AdEvent event, const std::string& message) {
    if (event == AdEvent::FailedToLoad) OnLoadRewardedAd.Cast(false);
    if (event == AdEvent::Dismissed) OnRewardedAdClosed();
    if (event == AdEvent::RewardEarned) OnRewardedAdCompleted();
    LogEvent(kRewardedLines, event, message);
}

void AdsController::OnRewardedAdClosed() {
    ClearPlayingSoon();
    OnCloseRewardedAd.Cast();
    if (rewardOnClose) OnCheckingReward.Cast();
}

void AdsController::LoadInterstitial(bool show, const std::string& /*id*/) {
    showOnLoadInterstitial = show;
    interstitial_ = Mediation().CreateUnit(AdFormat::Interstitial, kInterstitialPlacement,
                                           Guard(std::bind_front(&AdsController::OnInterstitialEvent, this)));
    if (SecondNetwork().IsReady(AdFormat::Interstitial)) {
        SecondNetwork().Show(AdFormat::Interstitial);
    } else if (interstitial_->IsReady()) {
        ShowInterstitial();
    } else {
        StartRoutine(WaitForLoadingInterstitial());
    }
}

bool AdsController::HasInterstitial() const {
    return interstitial_->IsReady() || SecondNetwork().IsReady(AdFormat::Interstitial);
}

Routine AdsController::WaitForLoadingInterstitial() {
    interstitial_->Load();
    SecondNetwork().Load(AdFormat::Interstitial);
    co_await WithinLoadBudget([this] { return HasInterstitial(); });
    if (showOnLoadInterstitial && HasInterstitial()) ShowInterstitial();
}

void AdsController::ShowInterstitial() {
    adIsPlayingR = true;
    OnShowInterstitial.Cast();
    if (SecondNetwork().IsReady(AdFormat::Interstitial)) {
        SecondNetwork().Show(AdFormat::Interstitial);
    } else {
        interstitial_->Show();
    }
}

void AdsController::OnInterstitialEvent(AdEvent event, const std::string& message) {
    if (event == AdEvent::FailedToLoad) OnLoadInterstitialAd.Cast(false);
    if (event == AdEvent::Impression) adIsPlayingR = true;
    if (event == AdEvent::Dismissed) {
        ClearPlayingSoon();
        OnCloseInterstitialAd.Cast();
    }
    LogEvent(kInterstitialLines, event, message);
}

void AdsController::ClearPlayingSoon() {
    Invoke(kPlayingGraceSeconds, [this] { adIsPlayingR = false; });
}

}  // namespace kolbrix
