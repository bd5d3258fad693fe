#pragma once

#include "platform/Ads.h"
#include "platform/standins/Dispatcher.h"

namespace kolbrix {

/// Plays the house card that both stand-in ad networks show, one at a time. It only keeps the
/// time; the game's AdCard view draws it.
class HouseAd {
public:
    static constexpr float kInterstitialSeconds = 1;
    static constexpr float kRewardedSeconds = 3;

    /// Reports FailedToShow while another ad is playing.
    void Play(AdFormat format, AdListener listener);
    /// The player leaves. A rewarded ad that has not run its time pays nothing.
    void Close();
    void Advance(float seconds);

    bool IsPlaying() const { return isPlaying_; }
    AdFormat Format() const { return format_; }
    float Duration() const { return format_ == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds; }
    float SecondsLeft() const;

private:
    void Tell(const AdListener& listener, AdEvent event, const std::string& message = {});

    Dispatcher dispatcher_;
    AdListener listener_;
    AdFormat format_ = AdFormat::Interstitial;
    float elapsed_ = 0;
    bool isPlaying_ = false;
    bool hasPaid_ = false;
};

/// A mediation service that always has the house card to show.
class StandInMediation final : public AdMediation {
public:
    explicit StandInMediation(HouseAd& houseAd) : houseAd_(houseAd) {}

    void Launch(const std::string& appKey, const StartSettings& settings,
                std::function<void(bool)> onFinished) override;
    void CreateBanner(const std::string& placement, BannerSize size, BannerPosition position,
                      AdListener listener) override;
    void ShowBanner(const std::string& placement) override;
    std::shared_ptr<AdUnit> CreateUnit(AdFormat format, const std::string& placement, AdListener listener) override;

    void Advance(float seconds) { dispatcher_.Advance(seconds); }
    bool IsBannerShown() const { return isBannerShown_; }

    Conduct launching;
    /// Asked for each unit, so that a test can treat two placements differently.
    std::function<Conduct(const std::string& placement)> loading = [](const std::string&) { return Conduct(); };
    Conduct showing;

private:
    class Unit;

    HouseAd& houseAd_;
    Dispatcher dispatcher_;
    AdListener bannerListener_;
    bool isBannerShown_ = false;
};

/// A second network that has no ads until a test gives it some.
class StandInSecondNetwork final : public SecondAdNetwork {
public:
    explicit StandInSecondNetwork(HouseAd& houseAd) : houseAd_(houseAd) {}

    void SetRewardedListener(AdListener listener) override { rewardedListener_ = std::move(listener); }
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return isReady_[static_cast<int>(format)]; }
    void Show(AdFormat format) override;

    void Advance(float seconds) { dispatcher_.Advance(seconds); }

    Conduct loading{Conduct::Fails};

private:
    HouseAd& houseAd_;
    Dispatcher dispatcher_;
    AdListener rewardedListener_;
    bool isReady_[2] = {};  ///< By format.
};

}  // namespace kolbrix
