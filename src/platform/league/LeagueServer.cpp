/*
 * Answers the league's requests for one guest and one privacy policy, keeping the guest's id and
 * acceptance in backend.json. Handle hands out the access token, demands it for everything else,
 * and then splits by method into Get and Post. RegisterGuest records which policy version was
 * accepted, and PolicyState compares that with the current one. The token is drawn at construction
 * and not stored, so one from an earlier run is refused.
 */
#include "platform/league/LeagueServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/Crypto.h"
#include "platform/league/Answers.h"

namespace kolbrix {
namespace {

constexpr std::string_view kGuestsPath = "/api/v1/guests/";
constexpr std::string_view kPoliciesPath = "/api/v1/policies/";
constexpr int kTokenLifeSeconds = 3600;
constexpr const char* kPolicy =
    "<p><strong>Your privacy</strong></p><p>This copy of Kolbrix keeps your progress "
    "&amp; your choices on this device and sends them to nobody.</p>";

}  // namespace

LeagueServer::LeagueServer(const std::string& folder) : file_(folder + "/backend.json"), accessToken_(NewToken()) {
    const JsonView state = file_.Read();
    guestId_ = state["guestId"].Text();
    acceptedVersion_ = state["acceptedVersion"].Text();
    acceptanceDate_ = state["acceptanceDate"].Text();
}

HttpResponse LeagueServer::Handle(const HttpRequest& request, const url::Parts& address) {
    // Comes before the Authorization check, because a client has no token until this has answered.
    if (address.path.ends_with("/access_tokens/kolbrix_qxb.json")) {
        return JsonAnswer(
            {{"token_type", "Bearer"}, {"expires_in", kTokenLifeSeconds}, {"access_token", accessToken_}});
    }
    if (FindValue(request.headers, "Authorization") != "Bearer " + accessToken_) {
        return Refusal(HttpResponse::kUnauthorized, "Bad access token");
    }
    return request.method == HttpRequest::Method::Get ? Get(address) : Post(request, address);
}

HttpResponse LeagueServer::Get(const url::Parts& address) const {
    const std::string& path = address.path;
    if (path.starts_with(kGuestsPath) && path.ends_with("/policies")) return PolicyState();
    // What follows the prefix is the client id, escaped for the URL; it comes back as "AppId".
    if (path.starts_with(kPoliciesPath)) return PolicyText(url::Unescape(path.substr(kPoliciesPath.size())));
    if (path.starts_with("/api/v1/resources/")) {
        return JsonAnswer({{"Major", std::to_string(policyMajor)}, {"Minor", std::to_string(policyMinor)}});
    }
    return Refusal(HttpResponse::kNotFound, "No such resource");
}

HttpResponse LeagueServer::Post(const HttpRequest& request, const url::Parts& address) {
    const JsonView body = JsonView::Parse(request.body);
    // Checked before the path, so even requests that are merely acknowledged need a JSON object as
    // their body.
    if (!body.IsObject()) return Refusal(HttpResponse::kBadRequest, "The body is not a JSON object");
    if (address.path == "/api/v2/guests") return RegisterGuest(body);
    // App links and user actions are acknowledged and, there being nobody to read them, forgotten.
    if (address.path.starts_with(kGuestsPath)) return {.status = HttpResponse::kOk};
    return Refusal(HttpResponse::kNotFound, "No such resource");
}

HttpResponse LeagueServer::RegisterGuest(const JsonView& body) {
    const JsonView policy = body["Policy"];
    // Accepting a policy keeps the id of a known guest. A body without "Policy" starts a new
    // guest, who has accepted nothing because the version is cleared below.
    if (!policy.Exists() || guestId_.empty()) guestId_ = crypto::NewGuid();
    acceptedVersion_.clear();
    if (policy.Exists()) {
        // "2" and "1" are kept as "2.1", the form that PolicyState builds from its two numbers;
        // change both together. If both texts are missing the result is ".", which is not empty
        // and so counts as a replaced policy.
        acceptedVersion_ = policy["MajorVersionAccepted"].Text() + "." + policy["MinorVersionAccepted"].Text();
    }
    acceptanceDate_ = policy["AcceptanceDate"].Text();
    const bool stored = file_.Write(
        {{"guestId", guestId_}, {"acceptedVersion", acceptedVersion_}, {"acceptanceDate", acceptanceDate_}});
    // The body is the id alone, as a JSON string rather than an object.
    return stored ? JsonAnswer(guestId_) : Refusal(HttpResponse::kServerError, "Cannot store the guest");
}

HttpResponse LeagueServer::PolicyState() const {
    // No text: never accepted. "null": accepted a policy that has been replaced since.
    if (acceptedVersion_.empty()) return {.status = HttpResponse::kOk};
    // After accepting "1.0", a guest gets null here once policyMinor is 1. The empty case must be
    // handled first, or a guest who never accepted would get the same answer.
    if (acceptedVersion_ != fmt::format("{}.{}", policyMajor, policyMinor)) return JsonAnswer(nullptr);
    return JsonAnswer({{"IdUser", guestId_},
                       {"VersionAccepted", acceptedVersion_},
                       {"AcceptanceDate", acceptanceDate_},
                       {"IsActualVersion", true}});
}

HttpResponse LeagueServer::PolicyText(const std::string& clientId) const {
    // The same policy goes out twice, as plain HTML and in Base64. Major and Minor are numbers
    // here, but texts in the answer for "/api/v1/resources/".
    return JsonAnswer({{"PolicyBody", kPolicy},
                       {"PolicyContent", crypto::ToBase64(kPolicy)},
                       {"PolicyContentType", 0},
                       {"AppId", clientId},
                       {"Major", policyMajor},
                       {"Minor", policyMinor},
                       {"CreationDate", "2026-01-01T00:00:00"}});
}

}  // namespace kolbrix
