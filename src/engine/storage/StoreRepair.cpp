#include "engine/storage/StoreRepair.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/storage/StoreSql.h"

namespace kolbrix {
namespace {

namespace fs = std::filesystem;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Long enough for a program that merely reads the save to let go of it, short enough not to look like a hang.
constexpr int kBusyTimeoutMilliseconds = 2000;
constexpr std::string_view kAsidePattern = "yyyyMMdd-HHmmss";
// Names for files set aside within the same second; a folder that has used them all is not one to go on in.
constexpr int kAsideNames = 100;

/// Each transaction stamps both files with the store's id, a running count and the digest of the file's own rows.
struct Stamp {
    std::string store;
    std::int64_t sequence = 0;
    std::string saved;
    /// Missing in a file last written before there were digests.
    std::optional<std::string> digest;
};

/// What one of the two files holds, as far as it can be read.
struct Look {
    bool exists = false;
    /// Why the file cannot be used; empty when it can.
    std::string fault;
    std::optional<Stamp> stamp;
    /// Every key with its value, in the order of the keys.
    std::vector<std::string> rows;

    bool Sound() const { return exists && fault.empty() && stamp; }
};

/// Anything that keeps the folder from being looked at, such as a folder that may be read but not searched, stops
/// the start at once: guessing would be worse.
bool Exists(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error) {
        throw FatalError(FatalCause::FolderUnusable, fs::path(path).parent_path().string(),
                         "cannot look at " + path + ": " + error.message());
    }
    return true;
}

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// Only damage to the file itself makes it one to set aside. Another program holding it, a full disk or a file that
/// may not be written to would be the same after a rebuild, and are told as they are.
void RefuseUnlessDamaged(int resultCode, const std::string& path, const std::string& fault) {
    const FatalCause cause = StartCauseOf(resultCode, fs::path(path).parent_path().string());
    if (cause != FatalCause::StoreDamaged) throw FatalError(cause, path, "cannot use " + path + ": " + fault);
}

void RefuseUnlessDamaged(sqlite3* database, const std::string& fault) {
    const char* path = sqlite3_db_filename(database, "main");
    RefuseUnlessDamaged(sqlite3_extended_errcode(database), path ? path : "", fault);
}

/// Runs `sql`, handing each row to `row`. Answers SQLite's complaint, or nothing when all went well.
std::string EachRow(sqlite3* database, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) {
        RefuseUnlessDamaged(database, sqlite3_errmsg(database));
        return sqlite3_errmsg(database);
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) row(prepared);
    if (status == SQLITE_DONE) return {};
    RefuseUnlessDamaged(database, sqlite3_errmsg(database));
    return sqlite3_errmsg(database);
}

std::string QuickCheck(sqlite3* database) {
    std::string verdict;
    std::string fault = EachRow(database, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = Column(row, 0);
    });
    if (!fault.empty()) return fault;
    return verdict == "ok" ? std::string() : "it fails the quick check: " + verdict;
}

/// The stamp's columns by name, as a file from before the digest has one column fewer.
Stamp StampOf(sqlite3_stmt* row) {
    Stamp stamp;
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        const std::string_view name = sqlite3_column_name(row, column);
        if (name == "store") stamp.store = Column(row, column);
        if (name == "sequence") stamp.sequence = sqlite3_column_int64(row, column);
        if (name == "saved") stamp.saved = Column(row, column);
        if (name == "digest" && sqlite3_column_type(row, column) != SQLITE_NULL) stamp.digest = Column(row, column);
    }
    return stamp;
}

/// Rows that differ from what their file's stamp says they are were changed behind the store's back, and that file
/// is the damaged one, however sound it looks to SQLite.
std::string CheckDigest(sqlite3* database, const Look& look) {
    if (!look.stamp || !look.stamp->digest) return {};
    std::string digest;
    std::string fault = EachRow(database, "SELECT rows_digest(key, value) FROM preferences",
                                [&](sqlite3_stmt* row) { digest = Column(row, 0); });
    if (!fault.empty()) return fault;
    return digest == *look.stamp->digest ? std::string() : "its rows do not match its stamp";
}

/// A file that SQLite takes for an empty database, such as one cut to nothing, holds no save at all.
std::string ReadContent(sqlite3* database, Look& look) {
    bool hasStamp = false;
    bool hasPreferences = false;
    std::string fault =
        EachRow(database, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* row) {
            hasStamp = hasStamp || Column(row, 0) == "stamp";
            hasPreferences = hasPreferences || Column(row, 0) == "preferences";
        });
    if (fault.empty() && !hasStamp && !hasPreferences) return "it holds nothing";
    if (fault.empty() && hasStamp) {
        fault = EachRow(database, "SELECT * FROM stamp", [&](sqlite3_stmt* row) { look.stamp = StampOf(row); });
    }
    if (fault.empty() && hasPreferences) {
        fault = EachRow(database, "SELECT key, quote(value) FROM preferences ORDER BY key",
                        [&](sqlite3_stmt* row) { look.rows.push_back(Column(row, 0) + '=' + Column(row, 1)); });
    }
    return fault.empty() && hasPreferences ? CheckDigest(database, look) : fault;
}

/// A path as SQLite reads it inside a `file:` name, where '?', '#' and '%' would start something else.
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path) {
        if (letter == '?' || letter == '#' || letter == '%') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        } else {
            uri += letter;
        }
    }
    return uri;
}

/// Immutable, SQLite reads the file as it lies on disk: it neither replays the log nor writes anything.
Connection OpenImmutable(const std::string& path) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    return {opened, sqlite3_close};
}

Look InspectOpen(const std::string& path, bool withLog) {
    Look look;
    sqlite3* opened = nullptr;
    Connection connection(nullptr, sqlite3_close);
    if (withLog) {
        const int status = sqlite3_open_v2(SqlitePath(path).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        connection.reset(opened);
        if (status != SQLITE_OK) {
            look.fault = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status);
            RefuseUnlessDamaged(opened ? sqlite3_extended_errcode(opened) : status, path, look.fault);
            return look;
        }
        // A log that proves to be someone else's must not be copied into the file when the look is over.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } else {
        connection = OpenImmutable(path);
        opened = connection.get();
    }
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    AddRowsDigest(opened);
    look.fault = QuickCheck(opened);
    if (look.fault.empty()) look.fault = ReadContent(opened, look);
    return look;
}

/// With `withLog` false, the file as it lies on disk without the log beside it, which stays where it is.
Look Inspect(const std::string& path, bool withLog = true) {
    if (!Exists(path)) return {};
    // Read from a pipe, SQLite would wait for ever; nothing but a file can hold the save.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {.exists = true, .fault = "it is not a file"};
    // Opening makes an empty log and its index when there were none; they are the look's own, and go with it.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (withLog && !Exists(path + suffix)) made.push_back(path + suffix);
    }
    Look look = InspectOpen(path, withLog);
    look.exists = true;
    for (const std::string& file : made) fs::remove(file, error);
    return look;
}

std::string AsideName(const std::string& path) {
    const std::string base = path + ".set-aside-" + DateTime::Now().Format(kAsidePattern);
    std::string name = base;
    for (int attempt = 2; Exists(name); ++attempt) {
        if (attempt > kAsideNames) throw FatalError(FatalCause::FolderUnusable, path, "no free name for " + base);
        name = base + "-" + std::to_string(attempt);
    }
    return name;
}

/// Answers whether there was anything to move.
bool SetAside(const std::string& path) {
    if (!Exists(path)) return false;
    const std::string aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        throw FatalError(FatalCause::FolderUnusable, fs::path(path).parent_path().string(),
                         "cannot move " + path + " aside: " + error.message());
    }
    Log("Set aside " + path + " as " + aside, LogLevel::Warning);
    return true;
}

bool HasLog(const std::string& path) {
    return Exists(path + "-wal");
}

/// The index beside a log describes that log, and goes with it.
void SetAsideLog(const std::string& path) {
    SetAside(path + "-wal");
    SetAside(path + "-shm");
}

}  // namespace

void SetAsideAll(const std::string& path) {
    SetAside(path);
    SetAsideLog(path);
}

namespace {

/// The store's id as the file alone holds it, without its log; nothing when the file holds none yet.
std::optional<std::string> OwnStore(const std::string& path) {
    const Connection connection = OpenImmutable(path);
    std::optional<std::string> store;
    EachRow(connection.get(), "SELECT store FROM stamp", [&](sqlite3_stmt* row) { store = Column(row, 0); });
    return store;
}

/// A log that brings another store's id along was left by another folder, even where the store and its copy both
/// received one and so agree. The id never changes once a file has it, so the file alone tells whose it is.
bool HasForeignLog(const std::string& path, const Look& look) {
    if (!HasLog(path)) return false;
    const std::optional<std::string> own = OwnStore(path);
    return own && (!look.stamp || look.stamp->store != *own);
}

/// One of the two files as it is to be used, and what to do with the log beside it first.
struct Verdict {
    Look look;
    /// The log is to go, as the file is not what it should be with it, and is without it.
    bool logGoes = false;
    /// The log came from elsewhere or spoilt the file: the player is told that it went.
    bool stray = false;
};

/// Looks again without the log beside the file when the file is not what it should be with it. A log that the file
/// is no better without is the file's own, damaged with it: it goes with the file, and is no news of its own.
Verdict InspectWithoutStrayLog(const std::string& path, const std::function<bool(const Look&)>& acceptable) {
    Look look = Inspect(path);
    const bool foreign = HasForeignLog(path, look);
    if ((acceptable(look) && !foreign) || !HasLog(path)) return {std::move(look)};
    Look without = Inspect(path, /*withLog=*/false);
    const bool stray = foreign || acceptable(without);
    return {std::move(without), true, stray};
}

bool SameFile(const std::string& one, const std::string& other) {
    std::error_code error;
    return fs::equivalent(one, other, error) && !error;
}

/// A store that another one of its own has never stamped is one that a start made and did not finish with.
bool HoldsASave(const Look& look) {
    return look.stamp && look.stamp->sequence > 0;
}

/// Whether the store may stand against a sound copy. A copy one behind its store lost the last save to a crash
/// between the two commits, or to a write that failed on its side alone; a log removed from beside it loses any
/// number. At the same count, each file's digest has already told which one was damaged, and the store is the save.
/// A store with another id than its copy's was put there by the player, from another machine or a backup.
bool Agree(const Look& store, const Look& copy) {
    if (store.stamp->store != copy.stamp->store) return HoldsASave(store);
    return store.stamp->sequence >= copy.stamp->sequence;
}

/// The other way round the store has lost saves, and the copy is what to rebuild it from, log and all.
bool CopyIsAhead(const Look& store, const Look& copy) {
    return store.stamp->store == copy.stamp->store && store.stamp->sequence < copy.stamp->sequence;
}

/// Whether the store may be used as it is. Without a sound copy there is nothing better to turn to: a missing store is
/// a new player's, and one with no stamp was made before there was a copy.
bool Fits(const Look& store, const Look& copy) {
    if (!store.fault.empty()) return false;
    if (!copy.Sound()) return true;
    return store.stamp && Agree(store, copy);
}

/// Whether the copy holds just what the store does, digest and all, so that there is nothing to write afresh.
bool SameSave(const Look& store, const Look& copy) {
    return copy.Sound() && store.stamp && store.stamp->digest && store.stamp->store == copy.stamp->store &&
           store.stamp->sequence == copy.stamp->sequence && store.rows == copy.rows;
}

}  // namespace

StoreRepair PrepareStore(const std::string& folder) {
    const std::string storePath = folder + "/" + kStoreFile;
    const std::string copyPath = folder + "/" + kStoreCopyFile;
    // Both are always kept in WAL mode, so a rollback journal beside either was left by something else, and would
    // undo what the file holds if it were replayed.
    bool strayFiles = SetAside(storePath + "-journal");
    strayFiles = SetAside(copyPath + "-journal") || strayFiles;

    // A copy that is the store under another name, through a link, would have every save write one file twice.
    Verdict copy = SameFile(storePath, copyPath) ? Verdict{{.exists = true, .fault = "it is the store itself"}}
                                                 : InspectWithoutStrayLog(copyPath, &Look::Sound);
    Verdict store = InspectWithoutStrayLog(storePath, [&](const Look& look) { return Fits(look, copy.look); });
    // A sound store that its copy contradicts may owe that to the copy's log rather than to its own.
    if (store.look.Sound() && copy.look.Sound() && !Fits(store.look, copy.look) &&
        !CopyIsAhead(store.look, copy.look) && HasLog(copyPath) && !copy.logGoes) {
        copy = {Inspect(copyPath, /*withLog=*/false), true, true};
    }

    if (Fits(store.look, copy.look)) {
        if (store.logGoes) SetAsideLog(storePath);
        if (copy.look.exists && !copy.look.Sound()) {
            SetAsideAll(copyPath);
        } else if (copy.logGoes) {
            SetAsideLog(copyPath);
        }
        // A new player's store has no save to speak of yet.
        const bool tell = (strayFiles || store.stray || copy.stray) && store.look.stamp;
        return {.refreshCopy = !SameSave(store.look, copy.look),
                .keptFrom = tell ? std::optional(store.look.stamp->saved) : std::nullopt};
    }
    // Both files are unusable where there was a save: nothing is moved, so that all of it is still there to recover.
    if (!copy.look.Sound()) {
        throw FatalError(FatalCause::StoreDamaged, folder, "cannot use " + storePath + ": " + store.look.fault);
    }
    const std::string damage = !store.look.exists         ? "it is missing"
                               : store.look.fault.empty() ? "it is behind its copy"
                                                          : store.look.fault;
    Log("The store " + storePath + " cannot be used (" + damage + "); it is rebuilt from its copy of " +
            copy.look.stamp->saved,
        LogLevel::Warning);
    SetAsideAll(storePath);
    if (copy.logGoes) SetAsideLog(copyPath);
    return {.restoreFrom = copy.look.stamp->saved};
}

}  // namespace kolbrix
