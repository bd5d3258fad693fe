#pragma once

#include <string>

namespace kolbrix {

/// A packaging tool that keeps the ad app id in the ad plugin's Android manifest in step with
/// AdsSettingsInfo. The game never calls it.
class UpdateManifest {
public:
    /// What the template carries in place of the app id.
    static constexpr const char* kPlaceholder = "[AD_APP_ID]";

    /// Relative to the project's root, from which the tool is run.
    static inline std::string manifestPath = "android/ads/AndroidManifest.xml";

    /// Changes nothing when the manifest or the settings are missing. Throws when it cannot write.
    static void EditManifest();
    /// Restores the template when the manifest no longer holds the id last written.
    static void CheckManifest();
    static void RepairManifest();

    /// Empty when there is no manifest.
    static std::string ReadFile();
    static void SaveFile(const std::string& text);

    /// The id last written into the manifest; at first, the placeholder.
    static std::string lastAppId();
};

}  // namespace kolbrix
