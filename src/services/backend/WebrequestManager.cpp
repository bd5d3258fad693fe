/*
 * Talks to the league backend through routines that run over several frames. Reads go through Get
 * and PostWeb, which retry; writes go through SendRequest, which does not. The order of calls
 * matters: GetAppToken supplies the token for the other requests' headers, a registration supplies
 * the GuestId used in later addresses, and FetchPrivacyPolicyVersion must have answered before
 * AcceptLegalConditions. Results land in public members beside their answer flags, and a final
 * failure clears the shared QXBOK.
 */
#include "services/backend/WebrequestManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/util/PrefsHelper.h"
#include "engine/base/Time.h"
#include "engine/net/Crypto.h"
#include "engine/net/Html.h"
#include "engine/net/JsonView.h"
#include "engine/net/Url.h"
#include "engine/resources/Record.h"
#include "platform/Platform.h"
#include "services/account/Services.h"
#include "services/analytics/Report.h"
#include "services/backend/QXBConstants.h"
#include "ui/startup/Obsoletization.h"

namespace kolbrix {
namespace {

using namespace QXBConstants;

constexpr float kPauseSeconds = 1;
constexpr const char* kPolicyName = "PrivacyPolicy";

/// Fills in a URL template. The hosts are ours; every other value is escaped.
std::string Address(const char* urlTemplate, const NamedTexts& values) {
    // The names are known only at run time, hence the dynamic store. Each placeholder in the
    // template needs a value of the same name, or formatting throws; values the template does not
    // use are ignored, so both hosts can be given every time.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(fmt::arg("api_endpoint", GetApiEndPoint()));
    arguments.push_back(fmt::arg("storage_endpoint", Platform::Get().settings.leagueStorageHost));
    for (const auto& [name, value] : values) arguments.push_back(fmt::arg(name.c_str(), url::Escape(value)));
    return fmt::vformat(urlTemplate, arguments);
}

template <class T>
void ReadAnswer(const std::string& text, T& record) {
    // Resetting first keeps values of an earlier answer from surviving. An answer that is not a
    // JSON object leaves the record at its defaults.
    record = T();
    if (JsonView::Parse(text).IsObject()) Record::Read(text, record);
}

std::string OpenAppActionId() {
    return "APP_" + GetUserActionId() + "_OPEN_APP";
}

/// Such as "2026-03-04T00:00:00.0000000+01:00".
std::string TodayAtMidnight() {
    constexpr int kSixty = 60;
    // Rounding absorbs the small gap between the two clock readings: 19,799.99 seconds still gives
    // 330 minutes, written as +05:30.
    const long offsetMinutes = std::lround((DateTime::Now() - DateTime::UtcNow()) / kSixty);
    // The sign is written separately and the rest is computed from the absolute value, so -210
    // minutes becomes -03:30 without a second minus sign.
    return fmt::format("{}T00:00:00.0000000{}{:02}:{:02}", DateTime::Now().Format("yyyy-MM-dd"),
                       offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / kSixty,
                       std::abs(offsetMinutes) % kSixty);
}

}  // namespace

// Sends a GET, whatever the name suggests. The parameters are taken by value because the routine
// goes on after the caller's own variables are gone.
Routine WebrequestManager::PostWeb(std::string url, NamedTexts headers, ResponseDelegate responseAction,
                                   bool reconnectWithError) {
    const HttpRequest request{HttpRequest::Method::Get, url, headers, "", TIMEOUT_PER_REQUEST};
    while (true) {
        const auto call = Platform::Get().http.Send(request);
        while (!call->isDone) co_await NextFrame();

        if (!reconnectWithError || !call->response.Failed()) {
            numTrys = 0;
            responseAction(true, call->response.body);
            co_return;
        }
        // Failures one to three lead to a pause and another attempt; the fourth makes the count 4,
        // above the limit of 3, and ends the routine.
        if (++numTrys > MAX_TRIES_PER_REQUEST) {
            numTrys = 0;
            QXBOK = false;
            co_return;
        }
        co_await Seconds(kPauseSeconds);
    }
}

Routine WebrequestManager::SendRequest(std::string url, std::string validationJson, ResponseDelegate callback) {
    co_await Seconds(kPauseSeconds);
    if (validationJson.empty()) validationJson.push_back('\0');
    // The headers are built after the pause, so they carry the token held at the moment of
    // sending.
    const auto call = Platform::Get().http.Send(
        {HttpRequest::Method::Post, url, AuthorisedHeaders(), validationJson, TIMEOUT_PER_REQUEST});
    while (!call->isDone) co_await NextFrame();

    if (call->response.Failed()) {
        // Cleared before the callback runs, so the callback already sees the backend as unusable.
        QXBOK = false;
        callback(false, "Fail");
    } else {
        callback(true, call->response.body);
    }
}

// The one request without an Authorization header, since its answer is where the token comes from.
void WebrequestManager::GetAppToken() {
    Get(Address(URL_ACCESS_TOKEN, {{"Environment", GetEnvironmentName()}}), {{"Accept", "text/html; charset=UTF-8"}},
        tokenResponse, [this](const std::string& text) {
            ReadAnswer(text, tokenData);
            SetAnalytics(STRING_PARAMS::AppToken, tokenData.access_token);
        });
}

void WebrequestManager::GetVersionControl() {
    versionResponse = false;
    StartRoutine(VersionGate());
}

Routine WebrequestManager::VersionGate() {
    constexpr int kCurrent = 0;
    constexpr int kMustUpdate = 1;
    while (Services::instance->obsolete.empty()) co_await EndOfFrame();
    // A verdict that is not a whole number counts as current, so an unreadable answer does not
    // lock the player out.
    const auto verdict = JsonView::Parse(Services::instance->obsolete).Int().value_or(kCurrent);
    if (verdict == kCurrent) {
        versionResponse = true;
    } else {
        // Verdict 1 passes false and any other verdict but 0 passes true. The flag stays false
        // here; the prompt has to settle it.
        Obsoletization::instance->Init(/*obsoletizaBlanda=*/verdict != kMustUpdate);
    }
}

void WebrequestManager::RegisterNewGuest() {
    // An id that is already there is kept. A new one is saved before the request goes out, so it
    // stays the same even if registration fails.
    if (AVID.empty()) {
        AVID = crypto::NewGuid();
        PrefsHelper::SetString(kInstallIdKey, AVID);
    }
    PostGuest(Record::Write(DescribeGuest()), registerGuestResponse);
}

void WebrequestManager::GetPrivacyPolicy() {
    const NamedTexts values{{"idGuest", GuestId}, {"clientId", GetClientId()}, {"policyName", kPolicyName}};
    Get(Address(URL_LAST_ACCEPTED_POLICY, values), AuthorisedHeaders(), getPrivacyPolicyResponse,
        [this](const std::string& text) {
            policyResult = text;
            // The bare text null means that no accepted policy is on record. The version numbers
            // are not compared here; policyResult keeps the raw answer.
            if (text != "null") privacyPolicyResponseModel.IsActualVersion = true;
        });
}

void WebrequestManager::FetchPrivacyPolicyVersion() {
    const NamedTexts values{{"appId", GetClientId()}, {"resourceFileType", kPolicyName}};
    Get(Address(URL_CURRENT_POLICY_VERSION, values), AuthorisedHeaders(), fetchPrivacyPolicyVersionResponse,
        [this](const std::string& text) {
            const JsonView version = JsonView::Parse(text);
            legalConditionsResponseModel = {version["Major"].Text(), version["Minor"].Text()};
        });
}

void WebrequestManager::FetchPrivacyPolicy() {
    const NamedTexts values{{"clientId", GetClientId()}, {"language", currentLanguageCode}};
    Get(Address(URL_GET_PRIVACY_POLICY, values), AuthorisedHeaders(), fetchPrivacyPolicyResponse,
        [this](const std::string& text) {
            ReadAnswer(text, privacyPolicyData);
            privacyPolicyData.PolicyBody = DecodeHtmlEntities(privacyPolicyData.PolicyBody);
            // The content is Base64 around HTML-escaped text, so the decoding must follow that
            // order. If it is not valid Base64, the text stays as received.
            if (const auto content = crypto::FromBase64(privacyPolicyData.PolicyContent)) {
                privacyPolicyData.PolicyContent = DecodeHtmlEntities(*content);
            }
        });
}

void WebrequestManager::AcceptLegalConditions() {
    const auto major = JsonView::Parse(legalConditionsResponseModel.Major).Int();
    const auto minor = JsonView::Parse(legalConditionsResponseModel.Minor).Int();
    if (!major || !minor) {
        // A made-up version would put on record a consent that nobody gave.
        acceptLegalConditionsResponse = false;
        // No request is started on this path, so clearing this is what releases a routine waiting
        // in AnswerTo.
        QXBOK = false;
        return;
    }
    const league::GuestContentExtended acceptance{.content = DescribeGuest(),
                                                  .policy = {*major, *minor, TodayAtMidnight()},
                                                  .userActions = {{OpenAppActionId()}}};
    // Uses the same address as registration, so the id in the answer replaces GuestId. Linking
    // waits for that, because its address contains the id.
    PostGuest(Record::Write(acceptance), acceptLegalConditionsResponse, [this] { LinkGuestUserToApp(); });
}

void WebrequestManager::LinkGuestUserToApp() {
    const DeviceFacts& device = Platform::Get().device;
    const NamedTexts values{
        {"idGuest", GuestId}, {"idClient", GetClientId()}, {"AdvertisingID", device.uniqueIdentifier}};
    const league::RegisterGuestUserData link{.PlatformVersion = device.appVersion};
    linkGuestUserToAppResponse = false;
    StartRoutine(SendRequest(Address(URL_LINK_GUEST_USER_TO_APP, values), Record::Write(link),
                             [this](bool ok, const std::string&) { linkGuestUserToAppResponse = ok; }));
}

Routine WebrequestManager::SendTelemetry() {
    while (!QXBOK) co_await Seconds(kPauseSeconds);
    // Built after the wait, so that the address below uses the GuestId known once the backend is
    // usable.
    const league::UserActionData action{GetClientId(), OpenAppActionId()};
    const NamedTexts values = {{"idGuest", GuestId}};
    // Hosted here, so that it goes on when the caller, the start-up, is gone.
    StartRoutine(SendRequest(Address(URL_USER_ACTIONS, values), Record::Write(action),
                             [](bool, const std::string&) { ReportCurrentScreenView(); }));
}

// The flag is read again each frame through the reference, so it must outlive the routine, as a
// member does. The wait also ends when QXBOK turns false; check the flag afterwards to tell an
// answer from a failure.
Routine WebrequestManager::AnswerTo(const bool& flag) {
    while (!flag && QXBOK) co_await NextFrame();
}

void WebrequestManager::Get(std::string url, NamedTexts headers, bool& answered,
                            std::function<void(const std::string&)> read) {
    answered = false;
    numTrys = 0;
    // Holds the flag by reference until the answer comes, frames later, so only a member may be
    // passed. Flag and data are set in one go, without a pause in which a waiting routine could
    // see just one of them.
    const auto onAnswer = [&answered, read = std::move(read)](bool, const std::string& text) {
        answered = true;
        read(text);
    };
    StartRoutine(PostWeb(std::move(url), std::move(headers), onAnswer, /*reconnectWithError=*/true));
}

void WebrequestManager::PostGuest(std::string json, bool& succeeded, Action then) {
    succeeded = false;
    const auto onAnswer = [this, &succeeded, then = std::move(then)](bool ok, const std::string& text) {
        // A request that succeeds but brings no usable id, such as a web page, is treated like a
        // failed one.
        const std::string id = ok ? league::GuestIdIn(text) : "";
        if (id.empty()) {
            QXBOK = false;
            return;
        }
        succeeded = true;
        // The id must be in place before the follow-up runs, since that reads GuestId.
        GuestId = id;
        PrefsHelper::SetString(kGuestIdKey, GuestId);
        if (then) then();
    };
    const NamedTexts values{{"idClient", GetClientId()}, {"defaultUser", DEFAULT_USER ? "True" : "False"}};
    StartRoutine(SendRequest(Address(URL_REGISTER_GUEST_USER, values), std::move(json), onAnswer));
}

NamedTexts WebrequestManager::AuthorisedHeaders() const {
    return {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + tokenData.access_token}};
}

// Shared by registration and acceptance, so both describe the guest alike. Identities and consents
// are sent as empty lists.
league::GuestContentNew WebrequestManager::DescribeGuest() const {
    return {.guest = {.Language = currentLanguageCode, .Country = currentCountryCode}};
}

}  // namespace kolbrix
