/*
 * Swaps the ad app id in the Android manifest by plain text replacement, which works only while
 * the text written last time is known. That text is kept in a saved file of its own, so both
 * writes of the manifest here are followed by an update of that record.
 */
#include "services/ads/UpdateManifest.h"

#include <fstream>
#include <sstream>

#include "core/util/SerializationManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsSettingsInfo.h"

namespace kolbrix {
namespace {

constexpr const char* kLastAppIdFile = "manifest_lastAppId";

void RememberAppId(const std::string& id) {
    SerializationManager::SaveFile(kLastAppIdFile, id);
}

}  // namespace

void UpdateManifest::EditManifest() {
    CheckManifest();
    // Read after the check, which may have just put the template back.
    const std::string manifest = ReadFile();
    const auto settings = AdsSettingsInfo::Load();
    // An empty id could never be found in the manifest again.
    if (manifest.empty() || !settings || settings->androidAppId.empty()) return;
    // On a first run this replaces "[AD_APP_ID]"; on later runs it replaces the id of the run
    // before.
    SaveFile(ReplaceAll(manifest, lastAppId(), settings->androidAppId));
    // Recorded last: a failed write throws above, and the record then still names the old id.
    RememberAppId(settings->androidAppId);
}

void UpdateManifest::CheckManifest() {
    const std::string manifest = ReadFile();
    if (!manifest.empty() && manifest.find(lastAppId()) == std::string::npos) RepairManifest();
}

void UpdateManifest::RepairManifest() {
    SaveFile(Resources::Read("data/BaseManifestBackup.xml"));
    RememberAppId(kPlaceholder);
}

std::string UpdateManifest::ReadFile() {
    std::ostringstream text;
    text << std::ifstream(manifestPath, std::ios::binary).rdbuf();
    return text.str();
}

void UpdateManifest::SaveFile(const std::string& text) {
    if (!ReplaceFile(manifestPath, text)) throw std::runtime_error("cannot write " + manifestPath);
}

std::string UpdateManifest::lastAppId() {
    return SerializationManager::ReadFileString(kLastAppIdFile, kPlaceholder);
}

}  // namespace kolbrix
