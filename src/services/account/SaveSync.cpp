#include "services/account/SaveSync.h"

#include "core/profile/DataManager.h"
#include "core/profile/PlayerData.h"
#include "engine/net/JsonView.h"
#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"

namespace kolbrix::SaveSync {
namespace {

constexpr const char* kSaveKey = DataManager::kProfileKey;
constexpr const char* kUnconfirmedKey = "SAVE_UNCONFIRMED";
/// The account that the local save was last played under.
constexpr const char* kAccountKey = "SAVE_ACCOUNT";
constexpr const char* kSignOnInDoubtKey = "SIGNON_IN_DOUBT";

/// A mark is a preference that exists. Nothing is written when it already is as wanted.
void SetMark(const char* key, bool wanted) {
    Preferences& preferences = Preferences::Get();
    if (wanted == preferences.HasKey(key)) return;
    if (wanted) {
        preferences.SetInt(key, 1);
    } else {
        preferences.DeleteKey(key);
    }
}

/// Servers have several ways of saying "nothing".
bool HoldsNoEntries(const JsonView& copy) {
    const std::string text = copy.Dump();
    return text.empty() || text == "null" || text == "{}" || text == "[]" || text == "\"\"";
}

/// Stricter than loading: a damaged local save is worth repairing, a damaged copy is not worth replacing it with.
bool IsSoundSave(const std::string& text) {
    PlayerData record;
    return Record::Read(text, record).faults.empty() && PlayerData::Parse(text);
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
    SetMark(kUnconfirmedKey, unconfirmed);
}

void ForgetAccount() {
    Preferences::Get().DeleteKey(kAccountKey);
    SetSignOnInDoubt(false);
}

bool IsSignOnInDoubt() {
    return Preferences::Get().HasKey(kSignOnInDoubtKey);
}

void SetSignOnInDoubt(bool inDoubt) {
    SetMark(kSignOnInDoubtKey, inDoubt);
}

Outcome Reconcile(const std::string& account, const JsonView& serverCopy) {
    Preferences& preferences = Preferences::Get();
    const bool sameAccount = preferences.GetString(kAccountKey) == account;
    if (sameAccount && IsUnconfirmed() && PlayerData::Parse(LocalSave())) return Outcome::LocalIsNewer;

    if (HoldsNoEntries(serverCopy)) {
        preferences.SetString(kAccountKey, account);
        return Outcome::ServerHasNone;
    }
    const std::string copy = serverCopy.Dump();
    if (IsSoundSave(copy) && TakeServerCopy(account, copy)) return Outcome::TookServerCopy;
    return Outcome::Unusable;
}

}  // namespace kolbrix::SaveSync
