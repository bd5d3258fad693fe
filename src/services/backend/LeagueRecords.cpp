/*
 * Maps the league backend's records to their JSON keys and picks the guest id out of a
 * registration answer. Each Fields method pairs a key with a member by reference, so one list can
 * serve both reading and writing through Record. The key texts are the backend's and must stay as
 * they are, whatever the members are called.
 */
#include "services/backend/LeagueRecords.h"

#include <algorithm>

#include "engine/resources/Record.h"

namespace kolbrix::league {

void AppTokenData::Fields(Record& record) {
    record("token_type", token_type);
    record("expires_in", expires_in);
    record("ext_expires_in", ext_expires_in);
    record("expires_on", expires_on);
    record("not_before", not_before);
    record("resource", resource);
    record("access_token", access_token);
}

void GuestExternalIdentities::Fields(Record& record) {
    record("Id", Id);
    record("Type", Type);
}

void Guest::Fields(Record& record) {
    record("GuestExternalIdentities", externalIdentities);
    record("Language", Language);
    record("Country", Country);
}

void Consents::Fields(Record& record) {
    record("IdConsent", IdConsent);
    record("Consent", Consent);
}

void Policy::Fields(Record& record) {
    record("MajorVersionAccepted", MajorVersionAccepted);
    record("MinorVersionAccepted", MinorVersionAccepted);
    record("AcceptanceDate", AcceptanceDate);
}

void UserActions::Fields(Record& record) {
    record("ActionId", ActionId);
}

void GuestContentNew::Fields(Record& record) {
    record("Guest", guest);
    record("Consents", consents);
}

// Lists the content's fields directly instead of under a key of their own, so Guest and Consents
// stand at the same level as Policy and UserActions.
void GuestContentExtended::Fields(Record& record) {
    content.Fields(record);
    record("Policy", policy);
    record("UserActions", userActions);
}

void RegisterGuestUserData::Fields(Record& record) {
    record("EnablePushNotifications", EnablePushNotifications);
    record("Type", Type);
    record("PlatformVersion", PlatformVersion);
}

void UserActionData::Fields(Record& record) {
    record("ClientId", ClientId);
    record("ActionId", ActionId);
}

void PrivacyPolicyData::Fields(Record& record) {
    record("PolicyBody", PolicyBody);
    record("PolicyContent", PolicyContent);
    record("PolicyContentType", PolicyContentType);
    record("AppId", AppId);
    record("Major", Major);
    record("Minor", Minor);
    record("CreationDate", CreationDate);
}

std::string GuestIdIn(std::string answer) {
    constexpr std::size_t kLongestId = 128;
    std::erase(answer, '"');
    // If only line breaks are left, or nothing, the search gives npos; adding 1 wraps it to 0 and
    // the whole text is erased.
    answer.erase(answer.find_last_not_of("\r\n") + 1);
    // The unsigned type keeps bytes above 127 from counting as negative, and so as control
    // characters.
    const auto isForeign = [](unsigned char c) { return c < ' ' || c == '<' || c == '{' || c == '['; };
    const bool isId =
        answer.size() <= kLongestId && answer != "Fail" && answer != "null" && std::ranges::none_of(answer, isForeign);
    // The quoted answer "abc-1" with a line break after it becomes abc-1. An empty answer stays
    // empty, which the caller takes as failure.
    return isId ? answer : "";
}

}  // namespace kolbrix::league
