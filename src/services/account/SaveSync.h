// Decides between the local save and the fan account's copy, and remembers over restarts whether the server has the
// newest one. Only Services uses it.
#pragma once

#include <string>

namespace kolbrix {

class JsonView;

namespace SaveSync {

/// The preference that holds the local save that a server copy last replaced.
inline constexpr const char* kBackupKey = "PLAYERDATA_JSON_BACKUP";

std::string LocalSave();

/// Whether the server is still to confirm the newest local save.
bool IsUnconfirmed();
void SetUnconfirmed(bool unconfirmed);
/// The server says that this device is not signed in, so the local save is no account's.
void ForgetAccount();

/// Whether a sign-on went out whose outcome is unknown. The server may then have linked the device, and would let a
/// guest's upload overwrite the account's progress. The next login settles it.
bool IsSignOnInDoubt();
void SetSignOnInDoubt(bool inDoubt);

enum class Outcome {
    ServerHasNone,  ///< The local save, if there is one, stays.
    LocalIsNewer,   ///< It stays, and is to be uploaded.
    TookServerCopy,
    Unusable,  ///< The copy is no saved game, or could not be stored. Nothing has changed.
};

/// Settles a login to `account`. Afterwards the local save is the one to play with.
Outcome Reconcile(const std::string& account, const JsonView& serverCopy);

}  // namespace SaveSync
}  // namespace kolbrix
