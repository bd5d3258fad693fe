#include "services/account/SaveSync.h"

#include "engine/net/JsonView.h"
#include "engine/storage/Preferences.h"

namespace kolbrix::SaveSync {
namespace {

constexpr const char* kSaveKey = "PLAYERDATA_JSON";
constexpr const char* kUnconfirmedKey = "SAVE_UNCONFIRMED";
/// The account that the local save was last played under.
constexpr const char* kAccountKey = "SAVE_ACCOUNT";

/// Servers have several ways of saying "nothing".
bool HoldsNoEntries(const JsonView& copy) {
    const std::string text = copy.Dump();
    return text.empty() || text == "null" || text == "{}" || text == "[]" || text == "\"\"";
}

bool IsSavedGame(const JsonView& copy) {
    return copy["gold"].IsNumber();
}

bool TakeServerCopy(const std::string& account, const std::string& copy) {
    std::vector<Preferences::Change> changes{{kAccountKey, account}, {kUnconfirmedKey, std::nullopt}};
    // Most starts find the two alike, and must not push a real backup out.
    const std::string local = LocalSave();
    if (JsonView::Parse(local).Dump() != copy) {
        if (!local.empty()) changes.push_back({kBackupKey, local});
        changes.push_back({kSaveKey, copy});
    }
    return Preferences::Get().Apply(changes);
}

}  // namespace

std::string LocalSave() {
    return Preferences::Get().GetString(kSaveKey);
}

bool IsUnconfirmed() {
    return Preferences::Get().HasKey(kUnconfirmedKey);
}

void SetUnconfirmed(bool unconfirmed) {
    if (unconfirmed == IsUnconfirmed()) return;
    if (unconfirmed) {
        Preferences::Get().SetInt(kUnconfirmedKey, 1);
    } else {
        Preferences::Get().DeleteKey(kUnconfirmedKey);
    }
}

void ForgetAccount() {
    Preferences::Get().DeleteKey(kAccountKey);
}

Outcome Reconcile(const std::string& account, const JsonView& serverCopy) {
    Preferences& preferences = Preferences::Get();
    const bool sameAccount = preferences.GetString(kAccountKey) == account;
    if (sameAccount && IsUnconfirmed() && IsSavedGame(JsonView::Parse(LocalSave()))) return Outcome::LocalIsNewer;

    if (HoldsNoEntries(serverCopy)) {
        preferences.SetString(kAccountKey, account);
        return Outcome::ServerHasNone;
    }
    if (IsSavedGame(serverCopy) && TakeServerCopy(account, serverCopy.Dump())) return Outcome::TookServerCopy;
    return Outcome::Unusable;
}

}  // namespace kolbrix::SaveSync
