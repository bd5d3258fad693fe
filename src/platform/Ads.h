#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kolbrix {

enum class AdFormat { Interstitial, Rewarded };

enum class AdEvent {
    BiddingFinished,
    Loaded,
    FailedToLoad,
    Shown,
    FailedToShow,
    Impression,
    Clicked,
    Dismissed,
    RewardEarned,
};

/// Called on the main thread, never from inside the call that caused the event. `message` explains a failure.
using AdListener = std::function<void(AdEvent event, const std::string& message)>;

/// One full-screen ad of the mediation service: loaded once, shown once.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// The ads mediation service. Only AdsController talks to it.
class AdMediation {
public:
    struct StartSettings {
        /// What is left unset is for the service's own consent dialog to find out.
        std::optional<bool> userConsent = {};
        std::optional<bool> doNotSell = {};
        std::optional<bool> childDirected = {};
        bool automateConsent = false;
        bool isTest = false;
        bool isVerbose = false;
    };
    enum class BannerSize { Phone, Tablet };
    enum class BannerPosition { Top, Bottom };

    virtual ~AdMediation() = default;

    virtual void Launch(const std::string& appKey, const StartSettings& settings,
                        std::function<void(bool succeeded)> onFinished) = 0;
    virtual void CreateBanner(const std::string& placement, BannerSize size, BannerPosition position,
                              AdListener listener) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    /// The listener may be empty.
    virtual std::shared_ptr<AdUnit> CreateUnit(AdFormat format, const std::string& placement, AdListener listener) = 0;
};

/// The ad network that is tried before the mediation service. It reports on its rewarded videos
/// only: nobody learns when one of its interstitials closes.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void SetRewardedListener(AdListener listener) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
};

}  // namespace kolbrix
