#include "platform/ServiceSettings.h"

#include <span>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/net/JsonView.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {
namespace {

struct TextKey {
    const char* name;
    std::string ServiceSettings::*field;
    bool isRequired = false;
};

constexpr TextKey kTextKeys[] = {
    {"leagueApiHost", &ServiceSettings::leagueApiHost, true},
    {"leagueStorageHost", &ServiceSettings::leagueStorageHost, true},
    {"fanAccountUrl", &ServiceSettings::fanAccountUrl, true},
    {"savePassPhrase", &ServiceSettings::savePassPhrase, true},
    {"caFile", &ServiceSettings::caFile},
    {"clientId", &ServiceSettings::clientId},
    {"attributionKey", &ServiceSettings::attributionKey},
    {"storeId", &ServiceSettings::storeId},
    {"storeUrl", &ServiceSettings::storeUrl},
    {"leagueWebUrl", &ServiceSettings::leagueWebUrl},
    {"privacyUrl", &ServiceSettings::privacyUrl},
    {"legalUrl", &ServiceSettings::legalUrl},
    {"deleteAccountUrl", &ServiceSettings::deleteAccountUrl},
    {"supportMail", &ServiceSettings::supportMail},
    {"internetCheckUrl", &ServiceSettings::internetCheckUrl},
    {"internetCheckMarker", &ServiceSettings::internetCheckMarker},
};

/// A list shorter than `texts` leaves the remaining defaults in place.
void ReadList(const JsonView& list, std::span<std::string> texts) {
    const auto items = list.Items();
    for (std::size_t i = 0; i < items.size() && i < texts.size(); ++i) texts[i] = items[i].Text();
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& path) {
    const JsonView file = StateFile(path).Read();
    if (!file.IsObject()) throw FatalError(fmt::format("{} cannot be read as a JSON object", path));

    ServiceSettings settings;
    settings.usesRealServers = true;
    for (const TextKey& key : kTextKeys) {
        const std::string value = file[key.name].Text();
        if (value.empty() && key.isRequired) throw FatalError(fmt::format("{} lacks \"{}\"", path, key.name));
        if (!value.empty()) settings.*key.field = value;
    }
    ReadList(file["consentIds"], settings.consentIds);
    ReadList(file["leagueAppUrls"], settings.leagueAppUrls);
    return settings;
}

}  // namespace kolbrix
