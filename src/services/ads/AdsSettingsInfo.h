#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolbrix {

class Record;

/// The ad account's ids for a phone build, from data/AdsSettings.json. Only UpdateManifest reads
/// them: AdsController has placements of its own.
struct AdsSettingsInfo {
    struct AdInfo {
        std::string id;
        std::string androidId;
        std::string iosId;

        void Fields(Record& record);
    };

    /// None when the asset is missing or is no JSON object.
    static std::optional<AdsSettingsInfo> Load();
    void Fields(Record& record);

    std::string androidAppId;
    std::string androidBannerId;
    std::string androidInterstitialId;
    std::string androidRewardedId;
    std::string iosAppId;
    std::string iosBannerId;
    std::string iosInterstitialId;
    std::string iosRewardedId;
    std::vector<AdInfo> specificIds;
};

}  // namespace kolbrix
