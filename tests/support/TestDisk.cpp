/*
 * Registers a wrapper as SQLite's default file system, which forwards calls to the real one and
 * adds failures, a kill and sync counts on the way. `Open` pairs our file handle with the real one
 * behind it, and the forwarding functions reach that through `Real`. The static setters only
 * change one shared, locked state, which `Write` and `Sync` consult on each call, so a new rule
 * also reaches files already open through the wrapper. Connections opened before `Install` bypass
 * it.
 */
#include "support/TestDisk.h"

#include <csignal>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include <sqlite3.h>

namespace kolbrix {
namespace {

// It hands everything on to SQLite's own, and only refuses the writes that the rule names. Files are written from
// other threads too, so what it keeps is behind a lock.
struct State {
    std::mutex mutex;
    std::string failingLog;  // empty while nothing fails
    int resultCode = SQLITE_OK;
    std::string killedAt;  // empty while nothing kills
    std::thread::id installer;
    /// By the file's name without its folder.
    std::map<std::string, TestDisk::Syncs, std::less<>> syncs;
};

State& TheState() {
    static State state;
    return state;
}

// The slash keeps longer names from matching: "/tmp/a.db-wal" is called "a.db-wal", but
// "/tmp/old-a.db-wal" is not.
bool IsCalled(const char* path, std::string_view name) {
    return path && std::string_view(path).ends_with("/" + std::string(name));
}

// Ours is put in front of the real file, which follows it in the same allocation.
struct File {
    sqlite3_file base;
    const char* path;  // SQLite keeps it valid until the file is closed; none for a temporary file
    bool isDatabase;   // rather than a journal, a log or its index
};

// An empty prefix would match every name, so it is ruled out first and means that nothing is
// killed.
bool IsKilledAt(const File& file, std::string_view prefix) {
    if (prefix.empty() || !file.isDatabase || !file.path) return false;
    const std::string_view path(file.path);
    return path.substr(path.rfind('/') + 1).starts_with(prefix);
}

// Steps over exactly one `File` to the real handle. This holds only because `Install` asks SQLite
// for room for both in `szOsFile`.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
}

// Must first run before ours becomes the default, or it would find ours and `Open` would call
// itself without end. `Install` sees to that by calling it while the wrapper is being built.
sqlite3_vfs& RealVfs() {
    static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    return *real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    {
        State& state = TheState();
        // Held only while the rules are looked up; the real write below runs outside the lock.
        const std::lock_guard lock(state.mutex);
        // SIGKILL cannot be caught, so nothing of this write reaches the file and no cleanup runs.
        if (IsKilledAt(*reinterpret_cast<File*>(file), state.killedAt)) std::raise(SIGKILL);
        const std::string& log = state.failingLog;
        if (!log.empty() && IsCalled(reinterpret_cast<File*>(file)->path, log)) return state.resultCode;
    }
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (const char* path = reinterpret_cast<File*>(file)->path) {
        const std::string_view name(path);
        State& state = TheState();
        const std::lock_guard lock(state.mutex);
        // Counted before the real sync, whatever its result. The first sync of a name creates its
        // entry with zeros.
        TestDisk::Syncs& syncs = state.syncs[std::string(name.substr(name.rfind('/') + 1))];
        ++(std::this_thread::get_id() == state.installer ? syncs.here : syncs.elsewhere);
    }
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, mapped);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// No memory mapping, so that every write goes through `Write`.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // A null pointer with an OK result tells SQLite that there is no mapping, and it falls back on
    // `Read`.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite uses the shared memory methods, which a write-ahead log needs, from version 2 on, and
// fetch and unfetch from version 3 on.
constexpr int kMethodsVersion = 3;
const sqlite3_io_methods kMethods = {kMethodsVersion,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose even after a failed open if the methods are set, so they stay null until
    // the real file is open.
    ours->base.pMethods = nullptr;
    const int status = RealVfs().xOpen(&RealVfs(), name, Real(file), flags, outFlags);
    if (status != SQLITE_OK || Real(file)->pMethods == nullptr) return status;
    ours->path = name;
    ours->isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    ours->base.pMethods = &kMethods;
    return SQLITE_OK;
}

}  // namespace

void TestDisk::Install() {
    // Registered for the rest of the process: connections keep using it after any one test.
    static sqlite3_vfs shim = [] {
        // The copy keeps the real functions for deleting, checking and naming files, so only
        // opening differs.
        sqlite3_vfs copy = RealVfs();
        copy.szOsFile = static_cast<int>(sizeof(File)) + RealVfs().szOsFile;
        copy.zName = "test-disk";
        copy.pNext = nullptr;
        copy.xOpen = Open;
        return copy;
    }();
    // Skipped when ours is already the default, so each test may install it again.
    if (sqlite3_vfs_find(nullptr) != &shim) sqlite3_vfs_register(&shim, 1);
    const std::lock_guard lock(TheState().mutex);
    // The latest caller counts as here. Rules and counts left from earlier in the process stay as
    // they were.
    TheState().installer = std::this_thread::get_id();
}

void TestDisk::FailLog(const std::string& databaseFile, int resultCode) {
    const std::lock_guard lock(TheState().mutex);
    // SQLite names the log after its database: "preferences-copy.db" gives
    // "preferences-copy.db-wal".
    TheState().failingLog = databaseFile + "-wal";
    TheState().resultCode = resultCode;
}

void TestDisk::Heal() {
    const std::lock_guard lock(TheState().mutex);
    // The empty name alone switches the failure off; the result code is read only after a name has
    // matched. A kill that was set stays set.
    TheState().failingLog.clear();
}

void TestDisk::KillAtFirstWrite(const std::string& namePrefix) {
    const std::lock_guard lock(TheState().mutex);
    TheState().killedAt = namePrefix;
}

TestDisk::Syncs TestDisk::TakeSyncs(const std::string& fileName) {
    const std::lock_guard lock(TheState().mutex);
    // Reads and zeroes under one lock, so a sync from another thread falls either in this answer
    // or in the next. A name never synced yields zeros.
    return std::exchange(TheState().syncs[fileName], {});
}

}  // namespace kolbrix
