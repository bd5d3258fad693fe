// The body of an answer, put through the readers that the league's and the fan account's clients apply to it.
#include "Fuzz.h"
#include "core/profile/PlayerData.h"
#include "engine/net/Crypto.h"
#include "engine/net/Html.h"
#include "engine/net/JsonView.h"
#include "engine/net/Url.h"
#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"
#include "services/account/SaveSync.h"
#include "services/backend/LeagueRecords.h"

namespace kolbrix {
namespace {

void ReadAsLeague(std::string_view body) {
    league::AppTokenData token;
    Record::Read(body, token);
    league::PrivacyPolicyData policy;
    Record::Read(body, policy);
    DecodeHtmlEntities(policy.PolicyBody);
    DecodeHtmlEntities(crypto::FromBase64(policy.PolicyContent).value_or(""));
    JsonView::Parse(JsonView::Parse(body)["Major"].Text()).Int();
    // The id must be empty or plain text of at most 128 bytes: a `<`, `{`, `[` or quote in it
    // would mean that a piece of markup or JSON had been taken for an id.
    const std::string guest = league::GuestIdIn(std::string(body));
    Require(guest.size() <= 128 && guest.find_first_of("<{[\"") == std::string::npos, "a guest id is plain and short");
}

void ReadAsFanAccount(const JsonView& answer) {
    answer["obsolete"].Int();
    url::IsHttps(answer["link"].Text());
    url::IsHttps(answer["config"]["sso_url"].Text());
    for (const JsonView& entry : answer["Users"].Items()) entry["consent"].IsTrue();
}

void ReadAsLogin(const JsonView& user) {
    const std::string account = user["fan_id"].Text();
    // Without an id there is no account to reconcile with, so the local save is not touched.
    if (account.empty()) return;
    const std::string local = R"({"gold":7})";
    // Written anew for each input: the engine lives on between inputs, and a copy taken for an
    // earlier one would otherwise still be the local save.
    Preferences::Get().SetString(DataManager::kProfileKey, local);

    if (SaveSync::Reconcile(account, user["game_data"]) == SaveSync::Outcome::TookServerCopy) {
        Require(PlayerData::Parse(SaveSync::LocalSave()).has_value(), "only a record replaces the local save");
    } else {
        Require(SaveSync::LocalSave() == local, "a copy that is not taken leaves the local save alone");
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    // Made at the first input and kept for all later ones, so whatever a reader stores carries
    // over unless it is overwritten.
    static FuzzEngine game;
    ReadAsLeague(input);
    const JsonView answer = JsonView::Parse(input);
    ReadAsFanAccount(answer);
    ReadAsLogin(answer["user"]);
}

}  // namespace kolbrix
