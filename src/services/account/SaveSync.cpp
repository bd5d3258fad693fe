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
