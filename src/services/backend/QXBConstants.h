// The league backend's environment, hosts, client ids, addresses and limits.
#pragma once

#include <string>
#include <string_view>

namespace kolbrix::QXBConstants {

/// Integration, pre-production, production.
enum class Environment { Int, Pre, Pro };

constexpr Environment GetEnvironment() {
    return Environment::Pro;
}

inline constexpr float TIMEOUT_PER_REQUEST = 10;
/// Retries of a failed GET, after the first attempt.
inline constexpr int MAX_TRIES_PER_REQUEST = 3;
inline constexpr bool DEFAULT_USER = false;

// Production's hosts and its Android client id are settings: see ServiceSettings.
inline constexpr const char* API_ENDPOINT_INT = "api-int.league.example.com";
inline constexpr const char* API_ENDPOINT_PRE = "api-pre.league.example.com";
const std::string& API_ENDPOINT_PRO();

inline constexpr const char* ID_CLIENT_ANDROID_INT = "1d7e94a2-3b60-4c85-a1f7-5e2c8b90d346";
inline constexpr const char* ID_CLIENT_ANDROID_PRE = "93c5a07b-e841-4f2d-b6a9-7d10f4e3c258";
const std::string& ID_CLIENT_ANDROID_PRO();
inline constexpr const char* ID_CLIENT_IOS_INT = "48f2b6d0-9c13-47ae-8d52-a3e7016b9cf4";
inline constexpr const char* ID_CLIENT_IOS_PRE = "c0a85e39-7f24-4b61-93d8-2b6f5d1e07a3";
inline constexpr const char* ID_CLIENT_IOS_PRO = "f5162c8d-04b9-4e37-ac60-89d3b7a24e15";

inline constexpr const char* USERACTION_ANDROID = "Kolbrix-Android";
inline constexpr const char* USERACTION_IOS = "Kolbrix-iOS";

inline constexpr const char* URL_ACCESS_TOKEN =
    "https://{storage_endpoint}/{Environment}/access_tokens/kolbrix_qxb.json";
inline constexpr const char* URL_REGISTER_GUEST_USER =
    "https://{api_endpoint}/api/v2/guests?idClient={idClient}&defaultUser={defaultUser}";
inline constexpr const char* URL_LAST_ACCEPTED_POLICY =
    "https://{api_endpoint}/api/v1/guests/{idGuest}/policies?clientId={clientId}&policyName={policyName}";
inline constexpr const char* URL_CURRENT_POLICY_VERSION =
    "https://{api_endpoint}/api/v1/resources/{appId}?resourceFileType={resourceFileType}";
inline constexpr const char* URL_GET_PRIVACY_POLICY =
    "https://{api_endpoint}/api/v1/policies/{clientId}?language={language}";
inline constexpr const char* URL_LINK_GUEST_USER_TO_APP =
    "https://{api_endpoint}/api/v1/guests/{idGuest}/Apps/{idClient}/{AdvertisingID}";
inline constexpr const char* URL_USER_ACTIONS = "https://{api_endpoint}/api/v1/guests/{idGuest}/useractions";

/// "int", "pre" or "pro".
std::string GetEnvironmentName();
std::string GetApiEndPoint();
std::string GetClientId();
std::string GetUserActionId();

/// The lower-case culture name itself when the backend knows it, else "en-us".
std::string GetValidLanguageCode(std::string_view code);
/// The second piece of a language code: "us" for "en-us".
std::string GetValidCountryCode(std::string_view code);

}  // namespace kolbrix::QXBConstants
