// What travels to and from the league backend. The order of each record's fields is the order of its keys.
#pragma once

#include <string>
#include <vector>

namespace kolbrix {

class Record;

namespace league {

struct AppTokenData {
    std::string token_type;
    int expires_in = 0;
    int ext_expires_in = 0;
    int expires_on = 0;
    int not_before = 0;
    std::string resource;
    std::string access_token;

    void Fields(Record& record);
};

struct GuestExternalIdentities {
    std::string Id;
    std::string Type;

    void Fields(Record& record);
};

struct Guest {
    std::vector<GuestExternalIdentities> externalIdentities = {};
    std::string Language;
    std::string Country;

    void Fields(Record& record);
};

struct Consents {
    std::string IdConsent;
    bool Consent = false;

    void Fields(Record& record);
};

struct Policy {
    int MajorVersionAccepted = 0;
    int MinorVersionAccepted = 0;
    std::string AcceptanceDate;

    void Fields(Record& record);
};

struct UserActions {
    std::string ActionId;

    void Fields(Record& record);
};

struct GuestContentNew {
    Guest guest;
    std::vector<Consents> consents = {};

    void Fields(Record& record);
};

struct GuestContentExtended {
    GuestContentNew content;
    Policy policy;
    std::vector<UserActions> userActions;

    void Fields(Record& record);
};

struct RegisterGuestUserData {
    static constexpr int kAndroidApp = 3;

    bool EnablePushNotifications = false;
    int Type = kAndroidApp;
    std::string PlatformVersion;

    void Fields(Record& record);
};

struct UserActionData {
    std::string ClientId;
    std::string ActionId;

    void Fields(Record& record);
};

struct PrivacyPolicyResponseModel {
    std::string IdUser;
    std::string VersionAccepted;
    std::string AcceptanceDate;
    bool IsActualVersion = false;
};

/// The current policy's version: two whole numbers, as texts.
struct LegalConditionsResponseModel {
    std::string Major;
    std::string Minor;
};

struct PrivacyPolicyData {
    std::string PolicyBody;
    std::string PolicyContent;
    int PolicyContentType = 0;
    std::string AppId;
    int Major = 0;
    int Minor = 0;
    std::string CreationDate;

    void Fields(Record& record);
};

struct GlobalConsentData {
    std::string IdConsent;
    int Type = 0;
    std::string Title;
    std::string ConsentArea;
    std::string ConsentGroup;
    std::string ClientGroupId;
    std::string ClientId;
    std::string LastModificationDate;
    std::string CreationDate;
    bool Mandatory = false;
    std::vector<std::string> ExcludedClients;
    std::vector<int> UserType;
    bool IsVisible = false;
    std::vector<std::string> RelatedConsents;
};

/// The id in the answer to a guest's registration. Empty when the answer is plainly something else, such as a web page.
std::string GuestIdIn(std::string answer);

}  // namespace league
}  // namespace kolbrix
