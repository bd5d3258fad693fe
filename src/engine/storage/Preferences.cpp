#include "engine/storage/Preferences.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/storage/LogCheckpointer.h"
#include "engine/storage/StoreRepair.h"
#include "engine/storage/StoreSql.h"

namespace kolbrix {
namespace {

// Long enough to sit out someone looking at the file with a database tool.
constexpr int kBusyTimeoutMilliseconds = 250;
// At start nothing is lost by waiting, and a program that merely reads the save has the time to let go of it, as the
// look at the two files gives it.
constexpr int kStartBusyTimeoutMilliseconds = 2000;

// The schema under which the store's copy is attached to the store's connection.
constexpr const char* kCopy = "copy";

// For both files. In a new file the stamp's table comes right after the first, always on the same page, so that every
// transaction's log carries that page: a log from another folder then brings that folder's stamp along and is known.
// The stamp's digest is that of the file's own rows as its last transaction left them.
std::string Tables(std::string_view schema) {
    return fmt::format(
        "CREATE TABLE IF NOT EXISTS {0}.preferences(key TEXT PRIMARY KEY, value);"
        "CREATE TABLE IF NOT EXISTS {0}.stamp(store TEXT NOT NULL, sequence INTEGER NOT NULL, saved TEXT NOT NULL, "
        "digest TEXT);",
        schema);
}

std::string SetUp(std::string_view schema) {
    return fmt::format("PRAGMA {0}.journal_mode = WAL; PRAGMA {0}.synchronous = NORMAL;", schema) + Tables(schema);
}

// A stamp from before the digest gains its column, empty until the next transaction fills it.
std::string DigestColumn(std::string_view schema) {
    return fmt::format("SELECT 1 FROM pragma_table_info('stamp', '{}') WHERE name = 'digest'", schema);
}

std::string AddDigest(std::string_view schema) {
    return fmt::format("ALTER TABLE {}.stamp ADD COLUMN digest TEXT", schema);
}

// A store made before there was a copy, or a new one, receives its id here.
constexpr const char* kFirstStamp =
    "INSERT INTO main.stamp(store, sequence, saved) SELECT lower(hex(randomblob(16))), 0, '' "
    "WHERE NOT EXISTS (SELECT 1 FROM main.stamp)";

std::string CopyAll(std::string_view from, std::string_view to) {
    return fmt::format(
        "DELETE FROM {1}.preferences;"
        "INSERT INTO {1}.preferences SELECT key, value FROM {0}.preferences;"
        "DELETE FROM {1}.stamp;"
        "INSERT INTO {1}.stamp(store, sequence, saved, digest) SELECT store, sequence, saved, digest FROM {0}.stamp;",
        from, to);
}

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// One use of a prepared statement about one key. The texts bound to it must outlive it.
class Query {
public:
    Query(const Statement& statement, std::string_view key) : statement_(statement.get()) { BindText(1, key); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    bool Bind(int value) { return sqlite3_bind_int(statement_, 2, value) == SQLITE_OK; }
    bool Bind(float value) { return sqlite3_bind_double(statement_, 2, value) == SQLITE_OK; }
    bool Bind(const std::string& value) { return BindText(2, value); }

    bool Run() { return sqlite3_step(statement_) == SQLITE_DONE; }
    bool Finds() { return sqlite3_step(statement_) == SQLITE_ROW; }
    bool Finds(int type) { return Finds() && sqlite3_column_type(statement_, 0) == type; }

    int Int() { return sqlite3_column_int(statement_, 0); }
    float Float() { return static_cast<float>(sqlite3_column_double(statement_, 0)); }
    std::string Text() {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0));
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, 0))};
    }

private:
    bool BindText(int parameter, std::string_view text) {
        const char* data = text.empty() ? "" : text.data();  // a null pointer would bind NULL
        return sqlite3_bind_text64(statement_, parameter, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    }

    sqlite3_stmt* statement_;
};

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// The player can act on the cause, which is rarely damage once the start has looked at both files.
[[noreturn]] void FailToOpen(const std::string& path, sqlite3* connection) {
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM;
    const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    throw FatalError(StartCauseOf(code, FolderOf(path)), path, "cannot use " + path + ": " + message);
}

[[noreturn]] void FailReadOnly(const std::string& path) {
    throw FatalError(FatalCause::StoreNotWritable, path, "cannot use " + path + ": it is read-only");
}

// A file is made whole under this name before it is given its own.
constexpr std::string_view kDraftSuffix = ".new";

// SQLite writes a new file's first page only with its first transaction, so a start killed before then would leave an
// empty file with a journal beside it, which the next start cannot tell from a save cut to nothing. A missing file is
// therefore made, tables and all, under another name, and renamed once it is on the disk. The tables go in before the
// file takes to its log, so that each commit syncs the file itself and closing leaves no log behind.
void MakeIfMissing(const std::string& path, const std::string& content) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Anything else that stops a look at the name is for the open that follows to report.
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found) return;
    const std::string draft = path + std::string(kDraftSuffix);
    // What a start killed while making it left behind never held a save.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(draft + suffix, error);
    {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(SqlitePath(draft).c_str(), &opened);
        const Connection connection(opened, sqlite3_close);
        const std::string sql = content + "PRAGMA journal_mode = WAL;";
        if (status != SQLITE_OK || sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            FailToOpen(path, opened);
        }
    }
    fs::rename(draft, path, error);
    if (error) {
        throw FatalError(FatalCause::FolderUnusable, FolderOf(path), "cannot make " + path + ": " + error.message());
    }
}

Connection Open(const std::string& path) {
    MakeIfMissing(path, Tables("main") + kFirstStamp + ";");
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(SqlitePath(path).c_str(), &opened);
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) FailToOpen(path, opened);
    if (sqlite3_db_readonly(opened, "main") == 1) FailReadOnly(path);
    if (!AddRowsDigest(opened)) FailToOpen(path, opened);
    sqlite3_busy_timeout(opened, kStartBusyTimeoutMilliseconds);
    return connection;
}

}  // namespace

/// The store's connection, with the copy attached to it: every write goes to both files in the same transaction.
struct Preferences::Database {
    /// The statements that write one of the two files.
    struct Side {
        Statement write;
        Statement erase;
        Statement stamp;
    };

    explicit Database(const std::string& folder)
        : path(folder + "/" + kStoreFile), connection(Open(path)), checkpointer({path, folder + "/" + kStoreCopyFile}) {
        const std::string copyPath = folder + "/" + kStoreCopyFile;
        MakeIfMissing(copyPath, Tables("main"));
        const std::string attach = fmt::format("ATTACH DATABASE {} AS {}", Quoted(SqlitePath(copyPath)), kCopy);
        const bool ready = SetUpSchema("main") && Execute(kFirstStamp) && Execute(attach) && SetUpSchema(kCopy);
        if (!ready) FailToOpen(path, connection.get());
        // Every save would fail on it, as on a read-only store.
        if (sqlite3_db_readonly(connection.get(), kCopy) == 1) FailReadOnly(copyPath);
        read = Prepare("SELECT value FROM main.preferences WHERE key = ?1");
        sequence = Prepare("SELECT sequence FROM main.stamp");
        sqlite3_wal_hook(connection.get(), &Database::OnCommitted, this);
        for (const std::string_view schema : {"main", kCopy}) {
            sides.push_back(
                {Prepare(fmt::format("INSERT OR REPLACE INTO {}.preferences(key, value) VALUES(?1, ?2)", schema)),
                 Prepare(fmt::format("DELETE FROM {}.preferences WHERE key = ?1", schema)),
                 Prepare(fmt::format("UPDATE {}.stamp SET sequence = sequence + 1, saved = ?1, digest = {}", schema,
                                     schema == "main" ? RowsDigestOf(schema) : StampedDigestOf("main")))});
        }
    }

    bool SetUpSchema(std::string_view schema) const {
        if (!Execute(SetUp(schema))) return false;
        const auto noteRow = [](void* found, int /*columns*/, char** /*values*/, char** /*names*/) {
            *static_cast<bool*>(found) = true;
            return 0;
        };
        bool hasDigest = false;
        const int status = sqlite3_exec(connection.get(), DigestColumn(schema).c_str(), noteRow, &hasDigest, nullptr);
        return status == SQLITE_OK && (hasDigest || Execute(AddDigest(schema)));
    }

    static std::string Quoted(const std::string& text) {
        char* quoted = sqlite3_mprintf("%Q", text.c_str());
        std::string result(quoted);
        sqlite3_free(quoted);
        return result;
    }

    Statement Prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            FailToOpen(path, connection.get());
        }
        return {statement, sqlite3_finalize};
    }

    bool Execute(const std::string& sql) const {
        return sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    /// Part of every transaction, so that the next start can tell whether the two files and their logs belong together.
    /// The same transaction writes the same rows to both, so the copy takes the digest of the store's rows: the rows
    /// that it should hold. Digesting them once keeps a save cheap.
    bool Stamp() const {
        const std::string now = DateTime::Now().Format(kIsoDateTime);
        return std::ranges::all_of(sides, [&](const Side& side) { return Query(side.stamp, now).Run(); });
    }

    /// The running count in the store's own file, as far as this connection can see it.
    std::optional<sqlite3_int64> StoreSequence() const {
        const bool found = sqlite3_step(sequence.get()) == SQLITE_ROW;
        const std::optional<sqlite3_int64> count =
            found ? std::optional(sqlite3_column_int64(sequence.get(), 0)) : std::nullopt;
        sqlite3_reset(sequence.get());
        return count;
    }

    // In place of SQLite's automatic checkpoint, which would sync the file and its log in the middle of a save.
    static int OnCommitted(void* self, sqlite3*, const char* schema, int frames) {
        static_cast<Database*>(self)->checkpointer.Committed(std::string_view(schema) == "main" ? 0 : 1, frames);
        return SQLITE_OK;
    }

    std::string path;
    Connection connection;
    Statement read{nullptr, sqlite3_finalize};
    Statement sequence{nullptr, sqlite3_finalize};
    std::vector<Side> sides;
    // After the connection, so that it has closed its own when this one closes and takes the logs away.
    LogCheckpointer checkpointer;
};

Preferences::Preferences() : Preferences(Engine::Get().options.dataFolder) {}

Preferences::Preferences(const std::string& dataFolder) : lock_(dataFolder) {
    const StoreRepair repair = PrepareStore(dataFolder);
    database_ = std::make_unique<Database>(dataFolder);
    if (repair.rebuild) Restore(repair.tellFrom);
    if (repair.refreshCopy && !Transaction([&] { return database_->Execute(CopyAll("main", kCopy)); })) {
        FailStart("cannot write the copy of " + database_->path);
    }
    // Failing to note it only costs the message, and the store itself is sound.
    if (!repair.rebuild && repair.tellFrom) Apply({{kRestoredKey, *repair.tellFrom}});
    sqlite3_busy_timeout(database_->connection.get(), kBusyTimeoutMilliseconds);
}

void Preferences::Restore(const std::optional<std::string>& tellFrom) {
    const bool restored = Transaction([&] {
        return database_->Execute(CopyAll(kCopy, "main")) && (!tellFrom || Write({kRestoredKey, *tellFrom}));
    });
    if (!restored) FailStart("cannot rebuild " + database_->path + " from its copy");
}

// Most often the disk is full, and the save is then as it was: telling it as damage would send the player looking for
// a backup.
void Preferences::FailStart(const std::string& what) const {
    const std::string& path = database_->path;
    throw FatalError(StartCauseOf(lastFailure_, FolderOf(path)), path, what + ": " + sqlite3_errstr(lastFailure_));
}

Preferences::~Preferences() = default;

Preferences::WriteFailure Preferences::FailureOf(int resultCode) {
    constexpr int kPrimaryCode = 0xff;  // the extended codes add detail in the higher bits
    switch (resultCode & kPrimaryCode) {
        case SQLITE_FULL: return WriteFailure::Full;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR: return WriteFailure::NotWritable;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return WriteFailure::Damaged;
        default: return WriteFailure::Other;
    }
}

Preferences& Preferences::Get() {
    return Service<Preferences>();
}

bool Preferences::HasKey(std::string_view key) const {
    return Query(database_->read, key).Finds();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    Query query(database_->read, key);
    return query.Finds(SQLITE_INTEGER) ? query.Int() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    Query query(database_->read, key);
    return query.Finds(SQLITE_FLOAT) ? query.Float() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    Query query(database_->read, key);
    return query.Finds(SQLITE_TEXT) ? query.Text() : std::string(fallback);
}

bool Preferences::SetInt(std::string_view key, int value) {
    return Apply({{std::string(key), value}});
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return Apply({{std::string(key), value}});
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Apply({{std::string(key), std::string(value)}});
}

bool Preferences::DeleteKey(std::string_view key) {
    return Apply({{std::string(key), std::nullopt}});
}

bool Preferences::DeleteAll() {
    const std::string sql = fmt::format("DELETE FROM main.preferences; DELETE FROM {}.preferences;", kCopy);
    return Transaction([&] { return Checked(database_->Execute(sql)); });
}

std::optional<DateTime> Preferences::RestoredFrom() const {
    return DateTime::Parse(GetString(kRestoredKey), kIsoDateTime);
}

bool Preferences::ForgetRestore() {
    return DeleteKey(kRestoredKey);
}

bool Preferences::Apply(const std::vector<Change>& changes) {
    return Transaction([&] { return std::ranges::all_of(changes, std::bind_front(&Preferences::Write, this)); });
}

bool Preferences::Transaction(const std::function<bool()>& work) {
    // One inside another stands or falls with the outer one.
    if (inTransaction_) {
        if (!work()) transactionFailed_ = true;
        return !transactionFailed_;
    }
    if (!Checked(database_->Execute("BEGIN IMMEDIATE"))) return false;
    inTransaction_ = true;
    transactionFailed_ = false;
    // First, so that the work's own writes land on a copy that matches the store.
    if (copyBehind_) Checked(database_->Execute(CopyAll("main", kCopy)));
    const auto finish = [this](bool keep) {
        inTransaction_ = false;
        if (keep && !transactionFailed_ && Checked(database_->Stamp()) && Commit()) return true;
        database_->Execute("ROLLBACK");
        return false;
    };
    try {
        return finish(work());
    } catch (...) {
        finish(false);
        throw;
    }
}

void Preferences::FailWrites(bool fail) {
    FailWritesWith(fail ? SQLITE_FULL : SQLITE_OK);
}

void Preferences::FailWritesWith(int resultCode) {
    // SQLite itself refuses, so that a refused transaction unwinds as a real failure would.
    refusal_ = resultCode;
    database_->Execute(resultCode != SQLITE_OK ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

bool Preferences::Write(const Change& change) {
    // SQLite may have rolled back already, and a later write would then be committed on its own.
    if (inTransaction_ && transactionFailed_) return false;
    return std::ranges::all_of(database_->sides, [&](const Database::Side& side) {
        if (!change.value) return Checked(Query(side.erase, change.key).Run());
        Query query(side.write, change.key);
        const bool bound = std::visit([&](const auto& value) { return query.Bind(value); }, *change.value);
        return Checked(bound && query.Run());
    });
}

// Each file's log commits on its own, the store's first, so a commit that fails may have failed in the copy's half
// alone. The store is the save: what it holds stands, and the copy is rewritten from it with the next transaction, or
// at the next start.
bool Preferences::Commit() {
    const std::optional<sqlite3_int64> stamped = database_->StoreSequence();
    if (database_->Execute("COMMIT")) {
        copyBehind_ = false;
        return true;
    }
    sqlite3* connection = database_->connection.get();
    const int code = sqlite3_extended_errcode(connection);
    const std::string message = sqlite3_errmsg(connection);
    // SQLite has usually rolled back already; what it left open must not be read as the store's.
    if (sqlite3_get_autocommit(connection) == 0) database_->Execute("ROLLBACK");
    if (stamped && database_->StoreSequence() == stamped) {
        copyBehind_ = true;
        Log("cannot write the copy of the preferences: " + message + "; the store holds the save", LogLevel::Warning);
        return true;
    }
    return Failed(code, message);
}

bool Preferences::Checked(bool succeeded) {
    if (succeeded) return true;
    sqlite3* connection = database_->connection.get();
    return Failed(sqlite3_extended_errcode(connection), sqlite3_errmsg(connection));
}

bool Preferences::Failed(int resultCode, const std::string& message) {
    const bool refused = refusal_ != SQLITE_OK;
    const int code = refused ? refusal_ : resultCode;
    lastFailure_ = code;
    Log("cannot write the preferences: " + (refused ? std::string(sqlite3_errstr(code)) : message), LogLevel::Error);
    transactionFailed_ = true;
    onWriteFailed.Cast(FailureOf(code));
    return false;
}

}  // namespace kolbrix
