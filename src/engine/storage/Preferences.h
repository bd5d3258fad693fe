#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/storage/DataFolderLock.h"

namespace kolbrix {

/// The key-value store that outlives a run: `preferences.db` in the data folder, with a second copy beside it that
/// every write reaches too. An engine service, which holds the folder's lock. Every write is committed before it
/// returns, so there is nothing to flush; a write that fails changes nothing, is logged, is told to `onWriteFailed`
/// with its cause, and returns false. A write is made once the store's own file holds it, whatever happens to the
/// copy's half: a copy that cannot be written is brought up to date by the next write that can, or at the next start,
/// and one found damaged is set aside and written afresh from the store at once.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Why a write failed, in the terms a player can act on.
    enum class WriteFailure { Full, NotWritable, Damaged, Other };
    static constexpr int kWriteFailures = 4;
    /// The cause behind one of SQLite's result codes, plain or extended.
    static WriteFailure FailureOf(int resultCode);

    /// One change of a transaction. Without a value it deletes the key.
    struct Change {
        std::string key;
        std::optional<Value> value;
    };

    /// Set while a restore from the copy is still to be told: the local time of the copy's last save.
    static constexpr const char* kRestoredKey = "STORE_RESTORED_FROM";

    /// Both rebuild a damaged store from its copy, and throw a `FatalError` when the folder is in use or unusable, when
    /// the machine keeps the store from being used, or when neither file can give the save back. A copy that the
    /// machine keeps from being used beside a sound store is behind, as it would be in a run, and the start goes on.
    Preferences();
    explicit Preferences(const std::string& dataFolder);
    ~Preferences();

    static Preferences& Get();

    bool HasKey(std::string_view key) const;

    /// A key that is missing, or holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0F) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// When the store was found damaged at start and rebuilt from its copy, the local time of the copy's last save,
    /// until `ForgetRestore` says that the player has been told.
    std::optional<DateTime> RestoredFrom() const;
    bool ForgetRestore();

    /// Makes all of the changes or none, even if the power fails half way.
    bool Apply(const std::vector<Change>& changes);
    /// The same for all the writes that `work` makes, whoever makes them. They are undone when one fails, or when
    /// `work` answers false or throws. `work` does not run at all when the database cannot be written.
    bool Transaction(const std::function<bool()>& work);

    /// Has the database refuse writes, as it would on a full disk, so that tests can see what callers do then.
    void FailWrites(bool fail);
    /// The same, reporting the failures with one of SQLite's result codes; `SQLITE_OK` lets writes through again.
    void FailWritesWith(int resultCode);

    /// Cast for every write or transaction that fails, at once, possibly inside a transaction: a listener must not
    /// write.
    Event<WriteFailure> onWriteFailed;

private:
    struct Database;

    /// Rebuilds the store from its copy, noting `tellFrom` for the player in the same transaction.
    void Restore(const std::optional<std::string>& tellFrom);
    bool Write(const Change& change);
    /// Brings the copy up to date with the transaction that the store has just committed. A failure is logged and
    /// leaves the copy behind; it is no failure of the write.
    void WriteCopy();
    /// Sets the copy aside, if there is one, and attaches a new one in its place for `WriteCopy` to fill. Answers
    /// whether there is a copy to write now. After one renewal that fails, it tries no more in the run.
    bool RenewCopy();
    bool Checked(bool succeeded);
    /// Logs the failure and tells it, and returns false.
    bool Failed(int resultCode, const std::string& message);
    /// Stamps the store in a transaction of its own, without the copy's half. Answers whether it committed.
    bool StampStore();
    /// Stops the start where what it had to write failed, naming the cause of that failure.
    [[noreturn]] void FailStart(const std::string& what) const;

    DataFolderLock lock_;
    std::unique_ptr<Database> database_;
    bool inTransaction_ = false;
    bool transactionFailed_ = false;
    /// The copy does not hold what the store does, and is to be written afresh from it.
    bool copyBehind_ = false;
    /// The causes of the copy's failures that have been logged since it last held the save, each by its primary code.
    std::vector<int> copyFailuresLogged_;
    /// A renewal of the copy failed in this run, and is not tried again.
    bool renewalFailed_ = false;
    /// The keys that the transaction under way has written, for the copy's half to take from the store.
    std::vector<std::string> written_;
    /// Reported in place of SQLite's own code while writes are refused on purpose.
    int refusal_ = 0;
    /// The result code of the last write that failed.
    int lastFailure_ = 0;
};

}  // namespace kolbrix
