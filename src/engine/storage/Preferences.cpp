#include "engine/storage/Preferences.h"

#include <algorithm>

#include <sqlite3.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace kolbrix {
namespace {

// Long enough to sit out someone looking at the file with a database tool.
constexpr int kBusyTimeoutMilliseconds = 250;

constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);";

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

[[noreturn]] void FailToOpen(const std::string& path, sqlite3* connection) {
    throw FatalError("cannot use " + path + ": " + sqlite3_errmsg(connection));
}

Connection Open(const std::string& path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK) FailToOpen(path, opened);
    if (sqlite3_db_readonly(opened, "main") == 1) throw FatalError("cannot use " + path + ": it is read-only");
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    if (sqlite3_exec(opened, kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) FailToOpen(path, opened);
    return connection;
}

}  // namespace

struct Preferences::Database {
    explicit Database(const std::string& path)
        : connection(Open(path)),
          read(Prepare(path, "SELECT value FROM preferences WHERE key = ?1")),
          write(Prepare(path, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)")),
          erase(Prepare(path, "DELETE FROM preferences WHERE key = ?1")) {}

    Statement Prepare(const std::string& path, const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            FailToOpen(path, connection.get());
        }
        return {statement, sqlite3_finalize};
    }

    bool Execute(const char* sql) const {
        return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    Connection connection;
    Statement read;
    Statement write;
    Statement erase;
};

Preferences::Preferences() : Preferences(Engine::Get().options.dataFolder) {}

Preferences::Preferences(const std::string& dataFolder)
    : lock_(dataFolder), database_(std::make_unique<Database>(dataFolder + "/preferences.db")) {}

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
    return Write({std::string(key), value});
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return Write({std::string(key), value});
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return Write({std::string(key), std::string(value)});
}

bool Preferences::DeleteKey(std::string_view key) {
    return Write({std::string(key), std::nullopt});
}

bool Preferences::DeleteAll() {
    return Checked(database_->Execute("DELETE FROM preferences"));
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
    const auto finish = [this](bool keep) {
        inTransaction_ = false;
        if (keep && !transactionFailed_ && Checked(database_->Execute("COMMIT"))) return true;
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
    if (!change.value) return Checked(Query(database_->erase, change.key).Run());
    Query query(database_->write, change.key);
    const bool bound = std::visit([&](const auto& value) { return query.Bind(value); }, *change.value);
    return Checked(bound && query.Run());
}

bool Preferences::Checked(bool succeeded) {
    if (succeeded) return true;
    sqlite3* connection = database_->connection.get();
    const bool refused = refusal_ != SQLITE_OK;
    const int code = refused ? refusal_ : sqlite3_extended_errcode(connection);
    Log(std::string("cannot write the preferences: ") + (refused ? sqlite3_errstr(code) : sqlite3_errmsg(connection)));
    transactionFailed_ = true;
    onWriteFailed.Cast(FailureOf(code));
    return false;
}

}  // namespace kolbrix
