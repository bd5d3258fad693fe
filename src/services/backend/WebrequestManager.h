#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "services/backend/LeagueRecords.h"

namespace kolbrix {

/// The client of the league backend. It lasts the whole run. Each call returns at once, clears its
/// own answer flag and sets it in a later frame. A call that fails for good clears `QXBOK` and
/// leaves its flag false, so whoever waits for a flag must also stop when `QXBOK` turns false.
class WebrequestManager : public Singleton<WebrequestManager> {
public:
    using ResponseDelegate = std::function<void(bool ok, const std::string& text)>;

    static constexpr const char* kGuestIdKey = "GUEST_ID";
    static constexpr const char* kInstallIdKey = "AVID";

    void GetAppToken();
    /// Sets `versionResponse` once the fan account's verdict, or the player at a prompt, lets the game go on.
    void GetVersionControl();
    void RegisterNewGuest();
    void GetPrivacyPolicy();
    void FetchPrivacyPolicyVersion();
    void FetchPrivacyPolicy();
    /// Accepts the version last fetched and, when that succeeds, links the guest to the app.
    void AcceptLegalConditions();
    void LinkGuestUserToApp();
    /// Tells the backend that the app was opened, as soon as it is usable.
    Routine SendTelemetry();
    /// Waits until one of the answer flags below is set, or never will be.
    Routine AnswerTo(const bool& flag);

    /// A GET. With `reconnectWithError` it is tried four times, and never calls back if all fail.
    Routine PostWeb(std::string url, NamedTexts headers, ResponseDelegate responseAction, bool reconnectWithError);
    /// A POST, tried once. It calls back exactly once, with (false, "Fail") when it fails.
    Routine SendRequest(std::string url, std::string validationJson, ResponseDelegate callback);

    /// The backend is usable. The start-up sets it; once cleared it stays so.
    bool QXBOK = false;
    /// The gate of the league's two analytics sinks, copied from `QXBOK` by the start-up.
    bool QXBOKAnalytics = false;
    std::string GuestId;
    std::string AVID;
    std::string currentLanguageCode;
    std::string currentCountryCode;
    int numTrys = 0;

    bool tokenResponse = false;
    bool versionResponse = false;
    bool registerGuestResponse = false;
    bool getPrivacyPolicyResponse = false;
    bool fetchPrivacyPolicyVersionResponse = false;
    bool fetchPrivacyPolicyResponse = false;
    bool acceptLegalConditionsResponse = false;
    bool linkGuestUserToAppResponse = false;
    bool waitingAcceptPrivacyPolicyResponse = false;

    league::AppTokenData tokenData;
    std::string policyResult;
    league::PrivacyPolicyResponseModel privacyPolicyResponseModel;
    league::LegalConditionsResponseModel legalConditionsResponseModel;
    league::PrivacyPolicyData privacyPolicyData;
    std::vector<league::GlobalConsentData> globalConsents;

private:
    void Awake() override { ClaimInstance(); }

    Routine VersionGate();
    void Get(std::string url, NamedTexts headers, bool& answered, std::function<void(const std::string&)> read);
    /// Posts to the guests' address and keeps the id that comes back.
    void PostGuest(std::string json, bool& succeeded, Action then = {});
    NamedTexts AuthorisedHeaders() const;
    league::GuestContentNew DescribeGuest() const;
};

}  // namespace kolbrix
