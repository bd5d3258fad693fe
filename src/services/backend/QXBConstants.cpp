/*
 * Picks the host, client id and name that belong to the environment GetEnvironment reports, and
 * reduces culture names to codes for the backend. The production values come from the platform's
 * settings at run time, the others from constants in the header.
 */
#include "services/backend/QXBConstants.h"

#include <algorithm>

#include "platform/Platform.h"

namespace kolbrix::QXBConstants {
namespace {

// As the backend lists them, the blank after "zh-cn" included.
constexpr std::string_view kLanguageCodes[] = {"ar-ae", "bn-bd", "de-de", "en-gb", "en-us", "es-es", "fr-fr",
                                               "he-il", "hi-in", "hu-hu", "id-id", "it-it", "iw-il", "ja-jp",
                                               "ko-kr", "ms-my", "nl-be", "nl-nl", "pl-br", "pl-pl", "pt-br",
                                               "pt-pt", "ru-ru", "tr-tr", "vi-vn", "zh-cn "};

// All three texts are built before one is chosen, so the production settings are read in every
// environment.
std::string ByEnvironment(std::string integration, std::string preProduction, std::string production) {
    if (GetEnvironment() == Environment::Int) return integration;
    return GetEnvironment() == Environment::Pre ? preProduction : production;
}

}  // namespace

const std::string& API_ENDPOINT_PRO() {
    return Platform::Get().settings.leagueApiHost;
}

const std::string& ID_CLIENT_ANDROID_PRO() {
    return Platform::Get().settings.clientId;
}

std::string GetEnvironmentName() {
    return ByEnvironment("int", "pre", "pro");
}

std::string GetApiEndPoint() {
    return ByEnvironment(API_ENDPOINT_INT, API_ENDPOINT_PRE, API_ENDPOINT_PRO());
}

std::string GetClientId() {
    return ByEnvironment(ID_CLIENT_ANDROID_INT, ID_CLIENT_ANDROID_PRE, ID_CLIENT_ANDROID_PRO());
}

std::string GetUserActionId() {
    return USERACTION_ANDROID;
}

// The match is exact, case included: "fr-fr" is returned as it is, while "fr-ca" and "fr-FR" both
// give "en-us".
std::string GetValidLanguageCode(std::string_view code) {
    return std::string(std::ranges::count(kLanguageCodes, code) > 0 ? code : "en-us");
}

// For "en-us" the hyphen is at 2, three characters go and "us" remains. A third piece is cut off,
// and a code without a hyphen gives an empty text.
std::string GetValidCountryCode(std::string_view code) {
    const std::size_t hyphen = code.find('-');
    if (hyphen == std::string_view::npos) return {};
    code.remove_prefix(hyphen + 1);
    return std::string(code.substr(0, code.find('-')));
}

}  // namespace kolbrix::QXBConstants
