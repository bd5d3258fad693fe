#include "engine/storage/StoreRepair.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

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
// The size of a page of the store's files, the least that SQLite writes to grow one.
constexpr std::size_t kPageBytes = 4096;
// The header's byte that gives the version of the file format needed to write the file. Above 2 SQLite still reads
// the file but never writes it.
constexpr std::streamoff kWriteVersionByte = 18;
constexpr unsigned char kHighestWriteVersion = 2;

/// Each transaction stamps both files with the store's id, a running count and the digest of the file's own rows.
struct Stamp {
    std::string store;
    std::int64_t sequence = 0;
    std::string saved;
    /// Missing in a file last written before there were digests.
    std::optional<std::string> digest;

    bool operator==(const Stamp&) const = default;
};

/// What SQLite made of one of the two files.
struct Look {
    /// Why the file cannot be used; empty when it can.
    std::string fault;
    /// SQLite's result code behind the fault, where it may be the machine's rather than the file's.
    int code = SQLITE_OK;
    std::optional<Stamp> stamp;
    /// Every key with its value, in the order of the keys.
    std::vector<std::string> rows;
    /// Of the rows as they are, whatever the stamp says.
    std::string digest;
    /// Its rows were read whole and match its stamp, so that what it held is known.
    bool whole = false;
    /// Read whole, and its only fault is a header that keeps SQLite from writing it.
    bool unwritable = false;
};

/// One file's worth to the start, judged on its own.
struct Verdict {
    enum class Kind {
        /// Read whole, and its rows match its stamp. A store without a stamp was made before there was a copy; a
        /// copy without one was being made when its start was killed, and never held a save.
        Sound,
        Absent,
        /// `why` says what is wrong with it.
        Damaged,
        /// The machine keeps it from being used, for the `cause`: another program held it through the whole wait,
        /// or a look at the machine itself found the trouble that SQLite blamed.
        Held,
    };
    Kind kind = Kind::Absent;
    Look look;
    std::string why;
    FatalCause cause = FatalCause::Other;
    /// What the machine holds back: the file itself, its log, its index or the folder.
    std::string place;
    /// The verdict is on the file without its log, which goes before the file is used.
    bool logGoes = false;
    /// That log came from elsewhere or spoilt the file, and the player is told that it went.
    bool stray = false;

    bool Is(Kind other) const { return kind == other; }
    /// Whether it holds a save that the other file can be rebuilt from.
    bool HoldsASave() const { return kind == Kind::Sound && look.stamp; }
    /// Whether it holds a save that SQLite reads whole but will not write, such as one whose header asks for a newer
    /// format to write it: the save is known, and another file can be written from it.
    bool HoldsAnUnwritableSave() const { return kind == Kind::Damaged && look.unwritable && look.stamp; }
};
using Kind = Verdict::Kind;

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

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::string FolderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// Runs `sql`, handing each row to `row`. Notes SQLite's complaint in `look`, and answers whether all went well.
bool EachRow(sqlite3* database, const char* sql, Look& look, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) row(prepared);
        if (status == SQLITE_DONE) return true;
    }
    look.fault = sqlite3_errmsg(database);
    look.code = sqlite3_extended_errcode(database);
    return false;
}

bool IntegrityCheck(sqlite3* database, Look& look) {
    const std::optional<std::string> verdict = CheckIntegrity(database, "main");
    if (!verdict) {
        look.fault = sqlite3_errmsg(database);
        look.code = sqlite3_extended_errcode(database);
        return false;
    }
    if (*verdict != "ok") look.fault = "it fails the integrity check: " + *verdict;
    return *verdict == "ok";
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

/// A file that SQLite takes for an empty database, such as one cut to nothing, holds no save at all. Rows that differ
/// from what their file's stamp says they are were changed behind the store's back, and that file is damaged, however
/// sound it looks to SQLite.
bool ReadContent(sqlite3* database, Look& look) {
    bool hasStamp = false;
    bool hasPreferences = false;
    if (!EachRow(database, "SELECT name FROM sqlite_schema WHERE type = 'table'", look, [&](sqlite3_stmt* row) {
            hasStamp = hasStamp || Column(row, 0) == "stamp";
            hasPreferences = hasPreferences || Column(row, 0) == "preferences";
        })) {
        return false;
    }
    if (!hasStamp && !hasPreferences) {
        look.fault = "it holds nothing";
        return false;
    }
    // Every file that has ever been stamped has had the table of the save since it was made: one without it has lost
    // it, or had it renamed, and is no empty save to start from.
    if (!hasPreferences) {
        look.fault = "it has no table of preferences";
        return false;
    }
    int columns = 0;
    if (!EachRow(database, "SELECT count(*) FROM pragma_table_info('preferences') WHERE name IN ('key', 'value')", look,
                 [&](sqlite3_stmt* row) { columns = sqlite3_column_int(row, 0); })) {
        return false;
    }
    if (columns != 2) {
        look.fault = "its table of preferences lacks a key or a value";
        return false;
    }
    // The stamp has had these since there was a copy; only the digest came later.
    if (hasStamp &&
        !EachRow(database,
                 "SELECT count(*) FROM pragma_table_info('stamp') WHERE name IN ('store', 'sequence', 'saved')", look,
                 [&](sqlite3_stmt* row) { columns = sqlite3_column_int(row, 0); })) {
        return false;
    }
    if (hasStamp && columns != 3) {
        look.fault = "its stamp lacks its store, its count or its time";
        return false;
    }
    if (hasStamp &&
        !EachRow(database, "SELECT * FROM stamp", look, [&](sqlite3_stmt* row) { look.stamp = StampOf(row); })) {
        return false;
    }
    if (!EachRow(database, "SELECT key, quote(value) FROM preferences ORDER BY key", look,
                 [&](sqlite3_stmt* row) { look.rows.push_back(Column(row, 0) + '=' + Column(row, 1)); }) ||
        !EachRow(database, "SELECT rows_digest(key, value) FROM preferences", look,
                 [&](sqlite3_stmt* row) { look.digest = Column(row, 0); })) {
        return false;
    }
    if (look.stamp && look.stamp->digest && look.digest != *look.stamp->digest) {
        look.fault = "its rows do not match its stamp";
        return false;
    }
    return true;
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

/// SQLite reads a file whose header asks for a newer format to write it, and then refuses every write.
bool HeaderForbidsWriting(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // The byte is a number from 0 to 255: read as a signed char, the versions from 128 up would pass for old ones.
    char byte = 0;
    return file.seekg(kWriteVersionByte) && file.get(byte) && static_cast<unsigned char>(byte) > kHighestWriteVersion;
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
            look.code = opened ? sqlite3_extended_errcode(opened) : status;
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
    if (!IntegrityCheck(opened, look) || !ReadContent(opened, look)) return look;
    look.whole = true;
    // Read through its log, the file is opened for writing, and SQLite says whether it would take writes; read
    // without, it never would, and the header on disk tells.
    if (withLog ? sqlite3_db_readonly(opened, "main") == 1 : HeaderForbidsWriting(path)) {
        look.fault = "SQLite would only read it";
        look.code = SQLITE_READONLY;
        look.unwritable = true;
    }
    return look;
}

/// With `withLog` false, the file as it lies on disk without the log beside it, which stays where it is.
Look Inspect(const std::string& path, bool withLog) {
    // Opening makes an empty log and its index when there were none; they are the look's own, and go with it.
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (withLog && !Exists(path + suffix)) made.push_back(path + suffix);
    }
    Look look = InspectOpen(path, withLog);
    std::error_code error;
    for (const std::string& file : made) fs::remove(file, error);
    return look;
}

/// Where nothing is wrong with the machine, a file that SQLite cannot use is damaged, whatever SQLite blames.
bool BlamesTheMachine(int code) {
    switch (code & kPrimaryCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return true;
        default: return false;
    }
}

FatalCause CauseOf(const std::error_code& error) {
    return error.value() == ENOSPC || error.value() == EDQUOT ? FatalCause::DiskFull : FatalCause::FolderUnusable;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The probes' names begin with this after the store's name, which the start looks for to remove what a kill left.
constexpr std::string_view kProbeSuffix = ".probe";

/// A new file in `folder` that is the probe's own: one without a name where the filesystem makes such files, and
/// otherwise one under a name that no other file has, given in `named`.
int OpenProbe(const std::string& folder, std::string& named) {
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return unnamed;
    std::string name = folder + "/" + kStoreFile + std::string(kProbeSuffix) + "-XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor >= 0) named = std::move(name);
    return descriptor;
}

/// Whether the folder takes a new file with `bytes` in it: what it answers when it does not.
std::optional<std::error_code> FolderRefusesFiles(const std::string& folder, std::size_t bytes) {
    std::string named;
    const int descriptor = OpenProbe(folder, named);
    if (descriptor < 0) return LastError();
    const std::vector<char> content(bytes, 'k');
    const bool written =
        write(descriptor, content.data(), bytes) == static_cast<ssize_t>(bytes) && fsync(descriptor) == 0;
    const std::error_code error = LastError();
    close(descriptor);
    if (!named.empty()) unlink(named.c_str());
    if (!written) return error;
    return std::nullopt;
}

/// What a start killed while probing left behind never held anything. Only files go: anything else under such a name
/// is not the game's.
void RemoveLeftProbes(const std::string& folder) {
    const std::string prefix = std::string(kStoreFile) + std::string(kProbeSuffix);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().filename().string().starts_with(prefix) && entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

/// What of the machine keeps `path` from being used where SQLite's complaint blames the machine, after a look at the
/// machine itself: its folder, the room on the disk, and whether the file, its log and its index open for writing.
/// Nothing where the machine proves fine.
std::optional<Verdict> HeldBack(const std::string& path, const Look& look) {
    if (look.fault.empty() || !BlamesTheMachine(look.code)) return std::nullopt;
    const std::string folder = FolderOf(path);
    const auto held = [&](FatalCause cause, const std::string& place, const std::string& found) {
        return Verdict{.kind = Kind::Held, .look = look, .why = look.fault + found, .cause = cause, .place = place};
    };
    // Another connection held the file for the whole of the wait.
    const int primary = look.code & kPrimaryCode;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return held(FatalCause::StoreInUse, path, "");
    // Only a full disk or an I/O error may come of too little room. Below the mark, SQLite's I/O errors are often a
    // full disk, yet a little room is still room: the disk is full only where it refuses a page for want of it.
    const bool aboutRoom = primary == SQLITE_FULL || primary == SQLITE_IOERR;
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    const bool low = aboutRoom && !error && space.available < kLowSpaceBytes;
    if (const std::optional<std::error_code> refused = FolderRefusesFiles(folder, low ? kPageBytes : 1)) {
        const FatalCause cause = CauseOf(*refused);
        return held(cause, folder,
                    low && cause == FatalCause::DiskFull ? fmt::format(", with {} bytes free", space.available)
                                                         : ", and the folder takes no new file: " + refused->message());
    }
    if (const auto refused = FirstNotWritable(path)) {
        return held(FatalCause::StoreNotWritable, refused->first, ": " + refused->second);
    }
    return std::nullopt;
}

Verdict Judge(const std::string& path, Look look) {
    if (std::optional<Verdict> held = HeldBack(path, look)) return *held;
    if (!look.fault.empty()) {
        std::string why = look.fault;
        return {.kind = Kind::Damaged, .look = std::move(look), .why = std::move(why)};
    }
    return {.kind = Kind::Sound, .look = std::move(look)};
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
        throw FatalError(FatalCause::FolderUnusable, FolderOf(path),
                         "cannot move " + path + " aside: " + error.message());
    }
    Log("Set aside " + path + " as " + aside, LogLevel::Warning);
    return true;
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

std::optional<std::pair<std::string, std::string>> FirstNotWritable(const std::string& path) {
    for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
        if (!IsFile(file)) continue;
        const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0) return std::pair(file, LastError().message());
        close(descriptor);
    }
    return std::nullopt;
}

namespace {

bool HasLog(const std::string& path) {
    return Exists(path + "-wal");
}

/// The store's id as the file alone holds it, without its log; nothing when the file holds none yet.
std::optional<std::string> OwnStore(const std::string& path) {
    const Connection connection = OpenImmutable(path);
    Look ignored;
    std::optional<std::string> store;
    EachRow(connection.get(), "SELECT store FROM stamp", ignored, [&](sqlite3_stmt* row) { store = Column(row, 0); });
    return store;
}

/// A log that brings another store's id along was left by another folder, even where the store and its copy both
/// received one and so agree. The id never changes once a file has it, so the file alone tells whose it is.
bool HasForeignLog(const std::string& path, const Look& look) {
    const std::optional<std::string> own = OwnStore(path);
    return own && (!look.stamp || look.stamp->store != *own);
}

/// Whether a program other than this one has the file open now. Each connection keeps a shared lock on one byte of the
/// file's index for as long as it has the file open in WAL mode, and may write the log at any moment.
bool AnotherProgramHasOpen(const std::string& path) {
    constexpr off_t kOpenConnectionsByte = 128;
    const int index = open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
    if (index < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kOpenConnectionsByte;
    lock.l_len = 1;
    const bool open = fcntl(index, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(index);
    return open;
}

/// One of the two files on its own. A log that is no file cannot be the file's own. A log that spoils
/// the file, or that brings another store's id, goes, and the file is judged as it is without it; a log that the file
/// is no better without is the file's own, damaged with it, and goes with the file.
Verdict JudgeFile(const std::string& path) {
    if (!Exists(path)) return {};
    // Read from a pipe, SQLite would wait for ever; nothing but a file can hold the save.
    if (!IsFile(path)) return {.kind = Kind::Damaged, .why = "it is not a file"};
    // An index that is no file never held anything, and SQLite makes the index again from the log.
    if (Exists(path + "-shm") && !IsFile(path + "-shm")) SetAside(path + "-shm");
    if (Exists(path + "-wal") && !IsFile(path + "-wal")) {
        Verdict verdict = Judge(path, Inspect(path, /*withLog=*/false));
        verdict.logGoes = true;
        return verdict;
    }
    Look look = Inspect(path, /*withLog=*/true);
    const bool foreign = HasLog(path) && HasForeignLog(path, look);
    Verdict verdict = Judge(path, std::move(look));
    // Read whole with its log, a file whose only fault is a header that SQLite will not write under holds its newest
    // save there: judged without the log, it would lose the saves since the last checkpoint.
    const bool wholeButUnwritable = verdict.Is(Kind::Damaged) && verdict.look.unwritable;
    if (verdict.Is(Kind::Held) || !HasLog(path) || ((verdict.Is(Kind::Sound) || wholeButUnwritable) && !foreign)) {
        return verdict;
    }
    // What the log holds then is another program's doing, and the log is in its use: it is not this start's to move.
    if (AnotherProgramHasOpen(path)) {
        return {.kind = Kind::Held,
                .look = verdict.look,
                .why = "another program has it open and has written to it",
                .cause = FatalCause::StoreInUse,
                .place = path};
    }
    Verdict without = Judge(path, Inspect(path, /*withLog=*/false));
    without.logGoes = true;
    without.stray = foreign || without.Is(Kind::Sound);
    return without;
}

/// Only a file last written before there were digests lacks one, and the first transaction after that gives both
/// files theirs, the store's first. Where the other file of the same store has one, the file without is judged by it:
/// at the same count its rows are what that digest says, and it is never ahead.
void JudgeByTheOther(Verdict& file, const Verdict& other) {
    if (!file.HoldsASave() || !other.HoldsASave()) return;
    const Stamp& own = *file.look.stamp;
    const Stamp& theirs = *other.look.stamp;
    if (own.digest || !theirs.digest || own.store != theirs.store || own.sequence < theirs.sequence) return;
    if (own.sequence == theirs.sequence && file.look.digest == *theirs.digest) return;
    file.kind = Kind::Damaged;
    file.why = "its rows do not match the stamp of the other file";
}

bool SameFile(const std::string& one, const std::string& other) {
    std::error_code error;
    return fs::equivalent(one, other, error) && !error;
}

bool IsLink(const std::string& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

/// Whether a sound store stands against a sound copy of the same store. A copy one behind its store lost the last
/// save to a kill between the two commits, or to a write that failed on its side alone; a log removed from beside it
/// loses any number. The other way round, the store has lost saves, and the copy is what to rebuild it from, log and
/// all: a store put back from the player's own backup of this folder looks just the same, and loses to the copy too.
/// At the same count, each file's digest has already told whether it was changed, and the store is the save. A store
/// with another id than its copy's, and saves of its own, was brought from another folder; one at count 0 is what a
/// rebuild killed before its first commit left.
bool StoreStands(const Stamp& store, const Stamp& copy) {
    if (store.store != copy.store) return store.sequence > 0;
    return store.sequence >= copy.sequence;
}

/// Whether the store stands against its copy with saves the copy lacks.
bool StoreIsNewer(const Stamp& store, const Stamp& copy) {
    return StoreStands(store, copy) && store != copy;
}

/// Whether the copy holds just what the store does, digest and all, so that there is nothing to write afresh.
bool SameSave(const Verdict& store, const Verdict& copy) {
    return copy.HoldsASave() && store.look.stamp && store.look.stamp->digest && *store.look.stamp == *copy.look.stamp &&
           store.look.rows == copy.look.rows;
}

/// What the start does, decided from the two verdicts alone.
class Decision {
public:
    Decision(std::string folder, Verdict store, Verdict copy, bool strayJournal)
        : folder_(std::move(folder)),
          storePath_(folder_ + "/" + kStoreFile),
          copyPath_(folder_ + "/" + kStoreCopyFile),
          store_(std::move(store)),
          copy_(std::move(copy)),
          strayJournal_(strayJournal) {}

    StoreRepair Take() {
        // The machine holds the store back: what it is worth cannot be known until it lets go. A copy held back costs
        // nothing where the store is sound, as it would cost nothing in a run; otherwise it may be all there is.
        if (store_.Is(Kind::Held)) Refuse(store_);
        if (copy_.Is(Kind::Held)) {
            if (!store_.Is(Kind::Sound)) Refuse(copy_);
            return KeepStore();
        }
        // A file that SQLite would only read counts by the save that it holds: the newer one is written into the other
        // file, and then made afresh from it.
        if (store_.HoldsAnUnwritableSave() && ((!copy_.HoldsASave() && !copy_.HoldsAnUnwritableSave()) ||
                                               StoreIsNewer(*store_.look.stamp, *copy_.look.stamp))) {
            return TakeFromTheStore();
        }
        if (copy_.HoldsAnUnwritableSave() &&
            (!store_.HoldsASave() || !StoreStands(*store_.look.stamp, *copy_.look.stamp))) {
            return TakeFromTheCopy();
        }
        // A sound store against a copy with a save: the one with the newest saves wins.
        if (store_.Is(Kind::Sound) && copy_.HoldsASave()) {
            if (store_.look.stamp && StoreStands(*store_.look.stamp, *copy_.look.stamp)) return KeepStore();
            const std::string why = !store_.look.stamp ? "it has no stamp"
                                    : store_.look.stamp->store != copy_.look.stamp->store
                                        ? "a rebuild of it was cut short"
                                        : "it is behind its copy";
            return Rebuild(why);
        }
        // A sound store against a copy without a save, whether absent, damaged or never finished.
        if (store_.Is(Kind::Sound)) return KeepStore();
        // A store missing or damaged, against a copy with a save.
        if (copy_.HoldsASave()) return Rebuild(store_.Is(Kind::Absent) ? "it is missing" : store_.why);
        // Neither file holds a save and neither is damaged: a new player, or one whose first start was killed before
        // the copy held one.
        if (!store_.Is(Kind::Damaged) && !copy_.Is(Kind::Damaged)) return KeepStore();
        // A save was there, and no file gives it back: nothing is moved, so that all of it is still there to recover.
        const std::string why = store_.Is(Kind::Damaged)
                                    ? "cannot use " + storePath_ + ": " + store_.why
                                    : "there is no " + storePath_ + ", and its copy cannot be used: " + copy_.why;
        throw FatalError(FatalCause::StoreDamaged, folder_, why);
    }

private:
    [[noreturn]] static void Refuse(const Verdict& held) {
        throw FatalError(held.cause, held.place, "cannot use " + held.place + ": " + held.why);
    }

    /// The store stands; the copy follows it. A copy that the machine holds back is left just as it is, log and all,
    /// and follows it once the machine lets go.
    StoreRepair KeepStore() {
        if (store_.logGoes) SetAsideLog(storePath_);
        const bool copyHeld = copy_.Is(Kind::Held);
        if (copyHeld) {
            Log("cannot use " + copy_.place + " now: " + copy_.why +
                    "; the store holds the save, and its copy is written afresh from it by the first write that can",
                LogLevel::Warning);
        } else if (copy_.Is(Kind::Damaged)) {
            SetAsideAll(copyPath_);
        } else if (copy_.logGoes) {
            SetAsideLog(copyPath_);
        }
        // A new player's store has no save to speak of yet.
        const bool tell = (strayJournal_ || store_.stray || (copy_.stray && !copyHeld)) && store_.look.stamp;
        return {.refreshCopy = !copyHeld && !SameSave(store_, copy_),
                .copyHeld = copyHeld,
                .tellFrom = tell ? std::optional(store_.look.stamp->saved) : std::nullopt};
    }

    /// The copy stands, and the store is made again from it. The player is told unless the store is known to have
    /// held just what the copy does, such as one that SQLite would only read, or a link to the copy.
    StoreRepair Rebuild(const std::string& why) {
        const Stamp& copy = *copy_.look.stamp;
        if (!copy_.logGoes) RefuseWhileWritten(copyPath_);
        Log("The store " + storePath_ + " cannot be used (" + why + "); it is rebuilt from its copy of " + copy.saved,
            LogLevel::Warning);
        SetAsideAll(storePath_);
        if (copy_.logGoes) SetAsideLog(copyPath_);
        return {.rebuild = true,
                .tellFrom = StoreLostSaves() || copy_.stray ? std::optional(copy.saved) : std::nullopt};
    }

    /// Another program that writes the copy still lets it be read, but the rebuild cannot go through while it does, and
    /// a store begun from it would be left empty: the start is refused with the copy's cause before anything is moved.
    void RefuseWhileWritten(const std::string& path) const {
        std::vector<std::string> made;
        for (const char* suffix : {"-wal", "-shm"}) {
            if (!Exists(path + suffix)) made.push_back(path + suffix);
        }
        std::string fault;
        {
            sqlite3* opened = nullptr;
            const int status = sqlite3_open_v2(SqlitePath(path).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
            const Connection connection(opened, sqlite3_close);
            if (status != SQLITE_OK) return;
            sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
            if (sqlite3_exec(opened, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
                const int primary = sqlite3_extended_errcode(opened) & kPrimaryCode;
                if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) fault = sqlite3_errmsg(opened);
            }
        }
        std::error_code error;
        for (const std::string& file : made) fs::remove(file, error);
        // Any other fault is the rebuild's to meet and tell.
        if (!fault.empty()) throw FatalError(FatalCause::StoreInUse, path, "cannot use " + path + ": " + fault);
    }

    bool StoreLostSaves() const {
        return !store_.look.whole || store_.look.stamp != copy_.look.stamp || store_.look.rows != copy_.look.rows;
    }

    /// The store holds the newer save, but SQLite will not write it: the copy takes its rows, and the store is made
    /// afresh from the copy.
    StoreRepair TakeFromTheStore() {
        Log("The store " + storePath_ + " cannot be written (" + store_.why + "); its save of " +
                store_.look.stamp->saved + " is written into its copy, and it is made afresh from it",
            LogLevel::Warning);
        WriteInto(copy_, copyPath_, storePath_);
        SetAsideAll(storePath_);
        const bool tell = strayJournal_ || store_.stray || copy_.stray;
        return {.rebuild = true, .tellFrom = tell ? std::optional(store_.look.stamp->saved) : std::nullopt};
    }

    /// The copy holds the newer save, but SQLite will not write it: the store takes its rows, as from any copy that
    /// it is behind, and the copy is made afresh from the store.
    StoreRepair TakeFromTheCopy() {
        const Stamp& copy = *copy_.look.stamp;
        Log("The copy " + copyPath_ + " cannot be written (" + copy_.why + "); its save of " + copy.saved +
                " is written into the store, and it is made afresh from it",
            LogLevel::Warning);
        const bool tell = StoreLostSaves() || copy_.stray || strayJournal_;
        WriteInto(store_, storePath_, copyPath_);
        SetAsideAll(copyPath_);
        return {.refreshCopy = true, .tellFrom = tell ? std::optional(copy.saved) : std::nullopt};
    }

    /// Writes the rows and the stamp of the file at `from` into the file at `path`: in place where it is sound, and
    /// otherwise into a new file made under another name, as the store makes a missing one, that takes the place of
    /// the old one, which goes aside.
    void WriteInto(const Verdict& target, const std::string& path, const std::string& from) const {
        const bool inPlace = target.Is(Kind::Sound);
        if (inPlace && target.logGoes) SetAsideLog(path);
        const std::string written = inPlace ? path : path + ".new";
        std::error_code error;
        if (!inPlace) {
            for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(written + suffix, error);
        }
        {
            sqlite3* opened = nullptr;
            const int status = sqlite3_open(SqlitePath(written).c_str(), &opened);
            const Connection connection(opened, sqlite3_close);
            char* source = sqlite3_mprintf("%Q", SqlitePath(from).c_str());
            const std::string sql = (inPlace ? "" : Tables("main")) + "ATTACH DATABASE " + source +
                                    " AS source; BEGIN;" + CopyAll("source", "main") +
                                    "COMMIT; DETACH DATABASE source;" + (inPlace ? "" : "PRAGMA journal_mode = WAL;");
            sqlite3_free(source);
            if (status != SQLITE_OK) throw CannotWrite(path, opened, status);
            sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
            if (sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                throw CannotWrite(path, opened, status);
            }
        }
        if (inPlace) return;
        SetAsideAll(path);
        fs::rename(written, path, error);
        if (error) {
            throw FatalError(FatalCause::FolderUnusable, folder_, "cannot make " + path + ": " + error.message());
        }
    }

    FatalError CannotWrite(const std::string& path, sqlite3* connection, int status) const {
        const int code = connection ? sqlite3_extended_errcode(connection) : status;
        return {StartCauseOf(code, folder_), path,
                "cannot write " + path + ": " + (connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code))};
    }

    std::string folder_;
    std::string storePath_;
    std::string copyPath_;
    Verdict store_;
    Verdict copy_;
    bool strayJournal_;
};

}  // namespace

StoreRepair PrepareStore(const std::string& folder) {
    const std::string storePath = folder + "/" + kStoreFile;
    const std::string copyPath = folder + "/" + kStoreCopyFile;
    RemoveLeftProbes(folder);
    // Both are always kept in WAL mode, so a rollback journal beside either was left by something else, and would
    // undo what the file holds if it were replayed.
    bool strayJournal = SetAside(storePath + "-journal");
    strayJournal = SetAside(copyPath + "-journal") || strayJournal;

    // Two names of one file would have every save write it twice. The name that is a link is the one that goes; the
    // file it leads to is judged under its own name.
    Verdict store;
    Verdict copy;
    if (SameFile(storePath, copyPath)) {
        if (IsLink(storePath)) {
            copy = JudgeFile(copyPath);
            store = {.kind = Kind::Damaged, .look = copy.look, .why = "it is a link to its copy"};
        } else {
            store = JudgeFile(storePath);
            copy = {.kind = Kind::Damaged, .why = "it is the store itself"};
        }
    } else {
        store = JudgeFile(storePath);
        copy = JudgeFile(copyPath);
    }
    // A copy is stamped in the transaction that first writes rows to it.
    if (copy.Is(Kind::Sound) && !copy.look.stamp && !copy.look.rows.empty()) {
        copy.kind = Kind::Damaged;
        copy.why = "it holds rows without a stamp";
    }
    JudgeByTheOther(store, copy);
    JudgeByTheOther(copy, store);
    return Decision(folder, std::move(store), std::move(copy), strayJournal).Take();
}

}  // namespace kolbrix
