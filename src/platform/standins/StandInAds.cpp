/*
 * Two ad networks share one HouseAd, which plays a single card at a time and turns its running
 * time into events. A mediation Unit is loaded and shown through the mediation's dispatcher, while
 * the second network calls Play directly. Both spend their readiness when shown, so another show
 * needs another load that works. HouseAd's events go through its own queue, so listeners hear of
 * them from Advance and not from inside Play or Close.
 */
#include "platform/standins/StandInAds.h"

#include <algorithm>
#include <utility>

namespace kolbrix {
namespace {

/// A video stays up a moment after paying, so that the game takes the reward before it hears of the close.
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void HouseAd::Play(AdFormat format, AdListener listener) {
    // The refusal goes to the newcomer's listener; listener_ and the running ad stay untouched.
    if (isPlaying_) {
        Tell(listener, AdEvent::FailedToShow, "Another ad is playing");
        return;
    }
    listener_ = std::move(listener);
    format_ = format;
    elapsed_ = 0;
    isPlaying_ = true;
    hasPaid_ = false;
    Tell(listener_, AdEvent::Shown);
    Tell(listener_, AdEvent::Impression);
}

void HouseAd::Close() {
    if (!isPlaying_) return;
    isPlaying_ = false;
    Tell(listener_, AdEvent::Dismissed);
}

// At 3 seconds a rewarded ad pays, and a later call at 3.1 or more closes it; the two never share
// a call, however long the step. An interstitial never pays, so it closes at 1 second. The queue
// advances last, so what this call reports is also delivered in it.
void HouseAd::Advance(float seconds) {
    if (isPlaying_) elapsed_ += seconds;
    if (isPlaying_ && elapsed_ >= Duration()) {
        if (format_ == AdFormat::Rewarded && !hasPaid_) {
            hasPaid_ = true;
            Tell(listener_, AdEvent::RewardEarned);
        } else if (!hasPaid_ || elapsed_ >= Duration() + kLingerSeconds) {
            Close();
        }
    }
    dispatcher_.Advance(seconds);
}

float HouseAd::SecondsLeft() const {
    return std::max(0.0f, Duration() - elapsed_);
}

// The listener is captured by copy, so a queued event still reaches its own ad's listener after
// Play has replaced listener_.
void HouseAd::Tell(const AdListener& listener, AdEvent event, const std::string& message) {
    if (listener) dispatcher_.After(0, [listener, event, message] { listener(event, message); });
}

class StandInMediation::Unit final : public AdUnit, public std::enable_shared_from_this<Unit> {
public:
    Unit(StandInMediation& service, AdFormat format, std::string placement, AdListener listener)
        : service_(service), format_(format), placement_(std::move(placement)), listener_(std::move(listener)) {}

    void Load() override {
        // The weak pointer lets a unit that is dropped while loading go away without a report.
        service_.dispatcher_.Answer(service_.loading(placement_), [unit = weak_from_this()](bool worked) {
            if (const auto wanted = unit.lock()) wanted->FinishLoading(worked);
        });
    }

    bool IsReady() const override { return isReady_; }

    void Show() override {
        // Readiness is spent at the request, so a second Show without another load reports
        // FailedToShow. The strong pointer below keeps the unit alive until the answer.
        const bool wasReady = std::exchange(isReady_, false);
        service_.dispatcher_.Answer(service_.showing, [unit = shared_from_this(), wasReady](bool worked) {
            if (worked && wasReady) {
                unit->service_.houseAd_.Play(unit->format_, unit->listener_);
            } else {
                unit->Tell(AdEvent::FailedToShow, "Nothing to show");
            }
        });
    }

private:
    void FinishLoading(bool worked) {
        // A failed reload also takes away an ad that was ready.
        isReady_ = worked;
        Tell(AdEvent::BiddingFinished, "");
        Tell(worked ? AdEvent::Loaded : AdEvent::FailedToLoad, worked ? "" : "No fill");
    }

    void Tell(AdEvent event, const std::string& message) const {
        if (listener_) listener_(event, message);
    }

    StandInMediation& service_;
    AdFormat format_;
    std::string placement_;
    AdListener listener_;
    bool isReady_ = false;
};

void StandInMediation::Launch(const std::string&, const StartSettings&, std::function<void(bool)> onFinished) {
    dispatcher_.Answer(launching, std::move(onFinished));
}

// The house strip has one size and one place, chosen so that it covers nothing.
void StandInMediation::CreateBanner(const std::string&, BannerSize, BannerPosition, AdListener listener) {
    bannerListener_ = std::move(listener);
}

void StandInMediation::ShowBanner(const std::string& placement) {
    dispatcher_.Answer(loading(placement), [this](bool worked) {
        // A failure is not reported, and a banner that is already up does not report again.
        if (!worked || !bannerListener_ || isBannerShown_) return;
        isBannerShown_ = true;
        bannerListener_(AdEvent::Loaded, "");
        bannerListener_(AdEvent::Impression, "");
    });
}

std::shared_ptr<AdUnit> StandInMediation::CreateUnit(AdFormat format, const std::string& placement,
                                                     AdListener listener) {
    return std::make_shared<Unit>(*this, format, placement, std::move(listener));
}

void StandInSecondNetwork::Load(AdFormat format) {
    // Unlike in a Unit, a failed load leaves an earlier ready ad in place. The format is the
    // index, so its value must be 0 or 1.
    dispatcher_.Answer(loading, [this, format](bool worked) { isReady_[static_cast<int>(format)] |= worked; });
}

void StandInSecondNetwork::Show(AdFormat format) {
    if (!std::exchange(isReady_[static_cast<int>(format)], false)) return;
    // An interstitial is played without a listener, so nothing is heard of it, even if HouseAd
    // refuses it.
    houseAd_.Play(format, format == AdFormat::Rewarded ? rewardedListener_ : AdListener());
}

}  // namespace kolbrix
