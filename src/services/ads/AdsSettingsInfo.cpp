#include "services/ads/AdsSettingsInfo.h"

#include "engine/resources/Record.h"
#include "engine/resources/Resources.h"

namespace kolbrix {

std::optional<AdsSettingsInfo> AdsSettingsInfo::Load() {
    AdsSettingsInfo settings;
    if (!Record::Read(Resources::TryRead("data/AdsSettings.json").value_or(""), settings).isRecord) return std::nullopt;
    return settings;
}

void AdsSettingsInfo::AdInfo::Fields(Record& record) {
    record("id", id);
    record("androidId", androidId);
    record("iosId", iosId);
}

void AdsSettingsInfo::Fields(Record& record) {
    record("androidAppId", androidAppId);
    record("androidBannerId", androidBannerId);
    record("androidInterstitialId", androidInterstitialId);
    record("androidRewardedId", androidRewardedId);
    record("iosAppId", iosAppId);
    record("iosBannerId", iosBannerId);
    record("iosInterstitialId", iosInterstitialId);
    record("iosRewardedId", iosRewardedId);
    record("specificIds", specificIds);
}

}  // namespace kolbrix
