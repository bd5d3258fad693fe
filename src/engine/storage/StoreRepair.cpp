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

namespace kolbrix {
namespace {

namespace fs = std::filesystem;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

constexpr int kBusyTimeoutMilliseconds = 250;
constexpr std::string_view kAsidePattern = "yyyyMMdd-HHmmss";

/// Each transaction stamps both files with the store's id and a running count.
struct Stamp {
    std::string store;
    std::int64_t sequence = 0;
    std::string saved;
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

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// Runs `sql`, handing each row to `row`. Answers SQLite's complaint, or nothing when all went well.
std::string EachRow(sqlite3* database, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) return sqlite3_errmsg(database);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) row(prepared);
    return status == SQLITE_DONE ? std::string() : sqlite3_errmsg(database);
}

std::string QuickCheck(sqlite3* database) {
    std::string verdict;
    std::string fault = EachRow(database, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = Column(row, 0);
    });
    if (!fault.empty()) return fault;
    return verdict == "ok" ? std::string() : "it fails the quick check: " + verdict;
}

/// A file that SQLite takes for an empty database, such as one cut to nothing, has neither table.
std::string ReadContent(sqlite3* database, Look& look) {
    bool hasStamp = false;
    bool hasPreferences = false;
    std::string fault =
        EachRow(database, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* row) {
            hasStamp = hasStamp || Column(row, 0) == "stamp";
            hasPreferences = hasPreferences || Column(row, 0) == "preferences";
        });
    if (fault.empty() && hasStamp) {
        fault = EachRow(database, "SELECT store, sequence, saved FROM stamp", [&](sqlite3_stmt* row) {
            look.stamp = Stamp{Column(row, 0), sqlite3_column_int64(row, 1), Column(row, 2)};
        });
    }
    if (fault.empty() && hasPreferences) {
        fault = EachRow(database, "SELECT key, quote(value) FROM preferences ORDER BY key",
                        [&](sqlite3_stmt* row) { look.rows.push_back(Column(row, 0) + '=' + Column(row, 1)); });
    }
    return fault;
}

Look InspectOpen(const std::string& path) {
    Look look;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) {
        look.fault = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status);
        return look;
    }
    // A log that proves to be someone else's must not be copied into the file when the look is over.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    look.fault = QuickCheck(opened);
    if (look.fault.empty()) look.fault = ReadContent(opened, look);
    return look;
}

Look Inspect(const std::string& path) {
    if (!Exists(path)) return {};
    // Opening makes an empty log and its index when there were none; they are the look's own, and go with it.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!Exists(path + suffix)) made.push_back(path + suffix);
    }
    Look look = InspectOpen(path);
    look.exists = true;
    std::error_code ignored;
    for (const std::string& file : made) fs::remove(file, ignored);
    return look;
}

std::string AsideName(const std::string& path) {
    const std::string base = path + ".set-aside-" + DateTime::Now().Format(kAsidePattern);
    std::string name = base;
    for (int attempt = 2; Exists(name); ++attempt) name = base + "-" + std::to_string(attempt);
    return name;
}

/// Answers whether there was anything to move.
bool SetAside(const std::string& path) {
    if (!Exists(path)) return false;
    const std::string aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) throw FatalError("cannot move " + path + " aside: " + error.message());
    Log("Set aside " + path + " as " + aside, LogLevel::Warning);
    return true;
}

bool HasLog(const std::string& path) {
    return Exists(path + "-wal");
}

/// The index beside a log describes that log, and goes with it. Answers whether there was a log.
bool SetAsideLog(const std::string& path) {
    const bool hadLog = SetAside(path + "-wal");
    SetAside(path + "-shm");
    return hadLog;
}

void SetAsideAll(const std::string& path) {
    SetAside(path);
    SetAsideLog(path);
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

/// The store's id as the file alone holds it, without its log; nothing when the file holds none yet.
std::optional<std::string> OwnStore(const std::string& path) {
    // Immutable, SQLite reads the file as it lies on disk: it neither replays the log nor writes anything.
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2((UriOf(path) + "?immutable=1").c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) return std::nullopt;
    std::optional<std::string> store;
    EachRow(opened, "SELECT store FROM stamp", [&](sqlite3_stmt* row) { store = Column(row, 0); });
    return store;
}

/// A log that brings another store's id along was left by another folder, even where the store and its copy both
/// received one and so agree. The id never changes once a file has it, so the file alone tells whose it is.
bool HasForeignLog(const std::string& path, const Look& look) {
    if (!HasLog(path)) return false;
    const std::optional<std::string> own = OwnStore(path);
    return own && (!look.stamp || look.stamp->store != *own);
}

/// Looks again without the log beside the file when the file is not what it should be with it, and notes in
/// `setAside` that a log went.
Look InspectWithoutStrayLog(const std::string& path, const std::function<bool(const Look&)>& acceptable,
                            bool& setAside) {
    Look look = Inspect(path);
    if ((acceptable(look) && !HasForeignLog(path, look)) || !HasLog(path)) return look;
    setAside = SetAsideLog(path) || setAside;
    return Inspect(path);
}

/// A copy behind its store has lost saves that the store kept: a crash between the two commits of a transaction leaves
/// it one behind, and a log removed from beside it any number.
bool Agree(const Look& store, const Look& copy) {
    if (store.stamp->store != copy.stamp->store) return false;
    if (store.stamp->sequence > copy.stamp->sequence) return true;
    return store.stamp->sequence == copy.stamp->sequence && store.rows == copy.rows;
}

/// The other way round the store has lost them, and the copy is what to rebuild it from, log and all.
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

}  // namespace

StoreRepair PrepareStore(const std::string& folder) {
    const std::string storePath = folder + "/" + kStoreFile;
    const std::string copyPath = folder + "/" + kStoreCopyFile;
    // Both are always kept in WAL mode, so a rollback journal beside either was left by something else, and would
    // undo what the file holds if it were replayed.
    bool strayFiles = SetAside(storePath + "-journal");
    strayFiles = SetAside(copyPath + "-journal") || strayFiles;

    Look copy = InspectWithoutStrayLog(copyPath, &Look::Sound, strayFiles);
    const Look store = InspectWithoutStrayLog(
        storePath, [&](const Look& look) { return Fits(look, copy); }, strayFiles);
    // A sound store that its copy contradicts may owe that to the copy's log rather than to its own.
    if (store.Sound() && copy.Sound() && !Agree(store, copy) && !CopyIsAhead(store, copy) && HasLog(copyPath)) {
        strayFiles = SetAsideLog(copyPath) || strayFiles;
        copy = Inspect(copyPath);
    }

    if (Fits(store, copy)) {
        if (copy.exists && !copy.Sound()) SetAsideAll(copyPath);
        const bool behind = !copy.Sound() || !store.stamp || store.stamp->sequence != copy.stamp->sequence;
        // A new player's store has no save to speak of yet.
        const bool tell = strayFiles && store.stamp;
        return {.refreshCopy = behind, .keptFrom = tell ? std::optional(store.stamp->saved) : std::nullopt};
    }
    if (!copy.Sound()) throw FatalError("cannot use " + storePath + ": " + store.fault);
    const std::string damage = !store.exists         ? "it is missing"
                               : store.fault.empty() ? "it differs from its copy"
                                                     : store.fault;
    Log("The store " + storePath + " cannot be used (" + damage + "); it is rebuilt from its copy of " +
            copy.stamp->saved,
        LogLevel::Warning);
    SetAsideAll(storePath);
    return {.restoreFrom = copy.stamp->saved};
}

}  // namespace kolbrix
