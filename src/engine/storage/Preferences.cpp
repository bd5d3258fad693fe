#include "engine/storage/Preferences.h"

#include <algorithm>
#include <filesystem>
#include <utility>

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

// Opens a transaction that may write the store, and takes the store's lock for it at once, so that the work never runs
// when the store cannot be written. The copy is not locked with it, as BEGIN IMMEDIATE would: another program holding
// the copy must not stop a save.
constexpr const char* kBeginOnStore = "BEGIN; UPDATE main.stamp SET sequence = sequence WHERE 0";

// The schema under which the store's copy is attached to the store's connection.
constexpr const char* kCopy = "copy";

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

// The player is told which file to mend: the store, or its log or its index, which SQLite blames on the store.
[[noreturn]] void FailUnwritable(const std::string& path, const std::string& message) {
    const std::string file = UnwritableFileOf(path);
    const std::string which = file == path ? "" : " (" + file + " cannot be written)";
    throw FatalError(FatalCause::StoreNotWritable, file, "cannot use " + path + ": " + message + which);
}

// The player can act on the cause, which is rarely damage once the start has looked at both files.
[[noreturn]] void FailToOpen(const std::string& path, sqlite3* connection) {
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM;
    const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    const FatalCause cause = StartCauseOf(code, FolderOf(path));
    if (cause == FatalCause::StoreNotWritable) FailUnwritable(path, message);
    throw FatalError(cause, path, "cannot use " + path + ": " + message);
}

[[noreturn]] void FailReadOnly(const std::string& path) {
    FailUnwritable(path, "it is read-only");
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
    return connection;
}

}  // namespace

/// The store's connection, with the copy attached to it. Each write is the store's transaction, then the copy's,
/// which takes from the store what the first one wrote.
struct Preferences::Database {
    /// How the copy's half of a write went.
    struct Outcome {
        int code = SQLITE_OK;
        std::string message;
    };

    /// With `heldBack`, the copy is not attached: the machine holds it back, and the first write that can reach it
    /// attaches it.
    Database(const std::string& folder, bool heldBack)
        : path(folder + "/" + kStoreFile),
          copyPath(folder + "/" + kStoreCopyFile),
          connection(Open(path)),
          copyHeld(heldBack),
          checkpointer({path, copyPath}) {
        SetBusyTimeout(kStartBusyTimeoutMilliseconds);
        if (!copyHeld) MakeIfMissing(copyPath, Tables("main"));
        if (!SetUpSchema("main") || !Execute(kFirstStamp) || (!copyHeld && !AttachCopy())) {
            FailToOpen(path, connection.get());
        }
        // Every save's half would fall short of it: it waits, as a copy held back by the machine does.
        if (hasCopy && sqlite3_db_readonly(connection.get(), kCopy) == 1) {
            Log("cannot use " + copyPath + " now: it is read-only; the store holds the save", LogLevel::Warning);
            DetachCopy();
            copyHeld = true;
        }
        read = Prepare("SELECT value FROM main.preferences WHERE key = ?1");
        sqlite3_wal_hook(connection.get(), &Database::OnCommitted, this);
        write = Prepare("INSERT OR REPLACE INTO main.preferences(key, value) VALUES(?1, ?2)");
        erase = Prepare("DELETE FROM main.preferences WHERE key = ?1");
        stamp = Prepare("UPDATE main.stamp SET sequence = sequence + 1, saved = ?1, digest = " + RowsDigestOf("main"));
    }

    /// Attaches the file at `copyPath` and prepares what writes it. Throws a `FatalError` where SQLite refuses to.
    bool AttachCopy() {
        const std::string attach = fmt::format("ATTACH DATABASE {} AS {}", Quoted(SqlitePath(copyPath)), kCopy);
        if (!Execute(attach)) return false;
        hasCopy = true;
        if (!SetUpSchema(kCopy)) return false;
        copyErase = Prepare(fmt::format("DELETE FROM {}.preferences WHERE key = ?1", kCopy));
        copyTake =
            Prepare(fmt::format("INSERT INTO {}.preferences(key, value) SELECT key, value FROM main.preferences "
                                "WHERE key = ?1",
                                kCopy));
        // The copy holds the store's rows now, and so takes the store's count and digest.
        copyStamp =
            Prepare(fmt::format("UPDATE {}.stamp SET (sequence, saved, digest) = (SELECT sequence, saved, "
                                "digest FROM main.stamp)",
                                kCopy));
        return true;
    }

    /// Lets go of the copy's file, which may have been moved aside: as it is then no longer where it was, SQLite
    /// neither checkpoints its log nor removes it. Answers whether SQLite let go of it; where it did not, the copy
    /// stays attached with what writes it.
    bool DetachCopy() {
        if (!Execute(fmt::format("DETACH DATABASE {}", kCopy))) {
            Log("cannot let go of the copy of the preferences: " + std::string(sqlite3_errmsg(connection.get())),
                LogLevel::Warning);
            return false;
        }
        hasCopy = false;
        for (Statement* statement : {&copyErase, &copyTake, &copyStamp}) statement->reset();
        checkpointer.Reopen(1);
        return true;
    }

    /// The wait for another program's lock on either file, kept so that the copy's half, which waits for none, can put
    /// back whatever wait was set before it.
    void SetBusyTimeout(int milliseconds) {
        busyTimeout = milliseconds;
        sqlite3_busy_timeout(connection.get(), milliseconds);
    }

    bool CanWriteCopy() const { return hasCopy && copyStamp; }

    /// Attaches the copy that the machine held back, where it can now be written. A missing one is left for the
    /// caller to make; one that does not open for writing is not attached at all, as SQLite would open it for reading
    /// and leave a log and an index beside it that it could not write either.
    Outcome TakeUpCopy() {
        Outcome outcome;
        std::error_code error;
        if (!std::filesystem::exists(copyPath, error)) {
            copyHeld = false;
            return outcome;
        }
        if (const auto refused = FirstNotWritable(copyPath)) {
            return {SQLITE_READONLY, refused->first + ": " + refused->second};
        }
        // Another program holding the copy is not waited for, as by the copy's half of a write.
        sqlite3_busy_timeout(connection.get(), 0);
        try {
            if (!AttachCopy()) {
                outcome = {sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get())};
            } else if (sqlite3_db_readonly(connection.get(), kCopy) == 1) {
                outcome = {SQLITE_READONLY, "it is read-only"};
            }
        } catch (const FatalError& failure) {
            // What the copy's half writes cannot be prepared on it: the next start judges it, and sets it aside.
            outcome = {SQLITE_CORRUPT, failure.what()};
        }
        if (outcome.code == SQLITE_OK) {
            copyHeld = false;
        } else if (hasCopy) {
            DetachCopy();
        }
        sqlite3_busy_timeout(connection.get(), busyTimeout);
        return outcome;
    }

    /// Whether the damage that the copy's half met lies in the copy, and not in the store that it reads from: a sound
    /// copy must never be set aside for a damaged store, as it is what the store is rebuilt from.
    bool CopyFailsItsCheck() const {
        // The same check as the start's, which finds more than the quick one.
        const std::optional<std::string> verdict = CheckIntegrity(connection.get(), kCopy);
        if (!verdict) return FailureOf(sqlite3_extended_errcode(connection.get())) == WriteFailure::Damaged;
        return *verdict != "ok";
    }

    /// Writes the keys that the store's transaction wrote, or, with `whole`, all of the store, into the copy, in a
    /// transaction of the copy's own.
    Outcome WriteCopy(bool whole, const std::vector<std::string>& keys) const {
        // Another program writing the copy is not waited for: the copy catches up with a later save.
        sqlite3_busy_timeout(connection.get(), 0);
        const auto takeKey = [&](const std::string& key) {
            return Query(copyErase, key).Run() && Query(copyTake, key).Run();
        };
        const bool written =
            Execute("BEGIN") &&
            (whole ? Execute(CopyAll("main", kCopy)) : std::ranges::all_of(keys, takeKey) && Step(copyStamp)) &&
            Execute("COMMIT");
        Outcome outcome;
        if (!written) {
            outcome = {sqlite3_extended_errcode(connection.get()), sqlite3_errmsg(connection.get())};
            if (sqlite3_get_autocommit(connection.get()) == 0) Execute("ROLLBACK");
        }
        sqlite3_busy_timeout(connection.get(), busyTimeout);
        return outcome;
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

    static bool Step(const Statement& statement) {
        const bool done = sqlite3_step(statement.get()) == SQLITE_DONE;
        sqlite3_reset(statement.get());
        return done;
    }

    bool Execute(const std::string& sql) const {
        return sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    /// Part of every transaction, so that the next start can tell whether the two files and their logs belong together.
    /// The copy's half takes the same stamp, digest and all, once it holds the same rows: digesting them once keeps a
    /// save cheap.
    bool Stamp() const { return Query(stamp, DateTime::Now().Format(kIsoDateTime)).Run(); }

    // In place of SQLite's automatic checkpoint, which would sync the file and its log in the middle of a save.
    static int OnCommitted(void* self, sqlite3*, const char* schema, int frames) {
        static_cast<Database*>(self)->checkpointer.Committed(std::string_view(schema) == "main" ? 0 : 1, frames);
        return SQLITE_OK;
    }

    std::string path;
    std::string copyPath;
    Connection connection;
    Statement read{nullptr, sqlite3_finalize};
    Statement write{nullptr, sqlite3_finalize};
    Statement erase{nullptr, sqlite3_finalize};
    Statement stamp{nullptr, sqlite3_finalize};
    /// The machine held the copy back, and it is not attached until a write can reach it.
    bool copyHeld;
    /// How long the connection waits for another program's lock, outside the copy's half.
    int busyTimeout = kStartBusyTimeoutMilliseconds;
    /// Whether the copy is attached; its statements are prepared only once it is set up too.
    bool hasCopy = false;
    Statement copyErase{nullptr, sqlite3_finalize};
    Statement copyTake{nullptr, sqlite3_finalize};
    Statement copyStamp{nullptr, sqlite3_finalize};
    // After the connection, so that it has closed its own when this one closes and takes the logs away.
    LogCheckpointer checkpointer;
};

Preferences::Preferences() : Preferences(Engine::Get().options.dataFolder) {}

Preferences::Preferences(const std::string& dataFolder) : lock_(dataFolder) {
    const StoreRepair repair = PrepareStore(dataFolder);
    database_ = std::make_unique<Database>(dataFolder, repair.copyHeld);
    if (repair.rebuild) Restore(repair.tellFrom);
    // The store is stamped anew and the copy written whole from it; should only the copy's half fail, the start goes on
    // with the copy behind, as after any write. A copy that the machine holds back is not tried again so soon: the
    // store alone is stamped, so that it stands against the copy at the next start as it did at this one.
    if (repair.refreshCopy || database_->copyHeld) {
        copyBehind_ = true;
        if (!(database_->copyHeld ? StampStore() : Transaction([] { return true; }))) {
            FailStart("cannot write " + database_->path);
        }
    }
    // Failing to note it only costs the message, and the store itself is sound.
    if (!repair.rebuild && repair.tellFrom) Apply({{kRestoredKey, *repair.tellFrom}});
    database_->SetBusyTimeout(kBusyTimeoutMilliseconds);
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
    return Transaction([&] {
        copyBehind_ = true;  // so that the copy is emptied with it
        return Checked(database_->Execute("DELETE FROM main.preferences"));
    });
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
    if (!Checked(database_->Execute(kBeginOnStore))) {
        database_->Execute("ROLLBACK");
        return false;
    }
    inTransaction_ = true;
    transactionFailed_ = false;
    written_.clear();
    const auto finish = [this](bool keep) {
        inTransaction_ = false;
        if (keep && !transactionFailed_ && Checked(database_->Stamp()) && Checked(database_->Execute("COMMIT"))) {
            WriteCopy();
            return true;
        }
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

bool Preferences::StampStore() {
    Database& database = *database_;
    if (Checked(database.Execute(kBeginOnStore)) && Checked(database.Stamp()) && Checked(database.Execute("COMMIT"))) {
        return true;
    }
    database.Execute("ROLLBACK");
    return false;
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
    if (std::ranges::find(written_, change.key) == written_.end()) written_.push_back(change.key);
    if (!change.value) return Checked(Query(database_->erase, change.key).Run());
    Query query(database_->write, change.key);
    const bool bound = std::visit([&](const auto& value) { return query.Bind(value); }, *change.value);
    return Checked(bound && query.Run());
}

// The store is the save, and has committed it: whatever befalls the copy now costs the player nothing, and is only
// logged. A copy that cannot be written (another program holds it, the disk is full, it may not be written to) is
// rewritten whole from the store by the next write that can, or by the next start, which finds it behind. A damaged one
// would fail every write, and is set aside and written afresh at once.
void Preferences::WriteCopy() {
    const std::vector<std::string> written = std::exchange(written_, {});
    Database& database = *database_;
    // Once for each cause until the copy catches up: a copy held or read-only for the whole run fails every save.
    const auto logFailure = [this](const Database::Outcome& outcome) {
        const int cause = outcome.code & kPrimaryCode;
        if (std::ranges::find(copyFailuresLogged_, cause) != copyFailuresLogged_.end()) return;
        copyFailuresLogged_.push_back(cause);
        Log("cannot write the copy of the preferences: " + outcome.message + "; the store holds the save",
            LogLevel::Warning);
    };
    // Nothing is wrong with a copy that the machine holds back, and it is never renewed: it waits until it can be
    // written, behind.
    if (database.copyHeld) {
        if (const Database::Outcome outcome = database.TakeUpCopy(); outcome.code != SQLITE_OK) {
            logFailure(outcome);
            return;
        }
    }
    for (bool renewed = false;; renewed = true) {
        const Database::Outcome outcome = database.CanWriteCopy() ? database.WriteCopy(copyBehind_, written)
                                                                  : Database::Outcome{SQLITE_CANTOPEN, "it is missing"};
        if (outcome.code == SQLITE_OK) {
            copyBehind_ = false;
            if (!copyFailuresLogged_.empty()) Log("the copy of the preferences holds the save again");
            copyFailuresLogged_.clear();
            return;
        }
        copyBehind_ = true;
        logFailure(outcome);
        const bool unusable = !database.CanWriteCopy() ||
                              (FailureOf(outcome.code) == WriteFailure::Damaged && database.CopyFailsItsCheck());
        if (renewed || !unusable || !RenewCopy()) return;
    }
}

bool Preferences::RenewCopy() {
    // Trying again with every save would set aside, each time, the copy that the last try made: the copy stays behind
    // instead, and the next start writes it.
    if (renewalFailed_) return false;
    renewalFailed_ = true;
    Database& database = *database_;
    try {
        if (database.hasCopy) {
            SetAsideAll(database.copyPath);
            if (!database.DetachCopy()) return false;
        }
        // What a failed renewal left at its name is tried as it is.
        MakeIfMissing(database.copyPath, Tables("main"));
        if (database.AttachCopy()) {
            renewalFailed_ = false;
            return true;
        }
        Log("cannot attach a new copy of the preferences: " + std::string(sqlite3_errmsg(database.connection.get())),
            LogLevel::Warning);
    } catch (const FatalError& error) {
        Log(std::string("cannot make a new copy of the preferences: ") + error.what(), LogLevel::Warning);
    }
    return false;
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
