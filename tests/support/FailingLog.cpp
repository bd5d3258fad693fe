/*
 * Puts a thin SQLite file system in front of the default one, so that a test can make writes to
 * one write-ahead log fail. Install registers it as the default, and Open then sets up a File
 * whose method table passes calls on to the real file behind it. Start and Stop only change one
 * shared rule. Write reads that rule at each call, so connections that are already open through
 * this layer follow a change at once.
 */
#include "support/FailingLog.h"

#include <string_view>

#include <sqlite3.h>

namespace kolbrix {
namespace {

// A file system that hands everything on to SQLite's own, and only refuses the writes that the rule names.
struct Rule {
    std::string logName;  // empty while nothing fails
    int resultCode = SQLITE_OK;
};

Rule& TheRule() {
    static Rule rule;
    return rule;
}

// Ours is put in front of the real file, which follows it in the same allocation.
struct File {
    // Has to stay the first member: SQLite only knows a pointer to this base, and the casts to
    // File rely on both having the same address.
    sqlite3_file base;
    const char* path;  // SQLite keeps it valid until the file is closed
};

// The real file starts one File further on. Where pointers take 8 bytes, File takes 16, so that is
// 16 bytes into the allocation.
sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
}

// Looked up once and kept. The first call must come before the shim becomes the default, or this
// would find the shim and Open would call itself without end.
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
    const std::string& log = TheRule().logName;
    const char* path = reinterpret_cast<File*>(file)->path;
    // The slash makes the whole file name count: for the log "copy.db-wal", "/data/copy.db-wal"
    // matches and "/data/my-copy.db-wal" does not. A refused write leaves the real file untouched.
    if (!log.empty() && path && std::string_view(path).ends_with("/" + log)) return TheRule().resultCode;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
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
    // Success with a null pointer tells SQLite that there is no mapping here, and it falls back on
    // Read.
    return SQLITE_OK;
}
// Fetch never gives out a mapping, so there is nothing to release.
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite looks at this number before it uses the later entries: the shared memory calls, which the
// log needs, count from 2, and Fetch and Unfetch from 3.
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
    // SQLite closes a file even after a failed open if this is set, so it stays null until the
    // real file is open.
    ours->base.pMethods = nullptr;
    // The real system is given itself, not the shim, as its first argument, and its own part of
    // the allocation as the file.
    const int status = RealVfs().xOpen(&RealVfs(), name, Real(file), flags, outFlags);
    if (status != SQLITE_OK || Real(file)->pMethods == nullptr) return status;
    // Files other than logs get no path, so Write passes them on without comparing names.
    ours->path = (flags & SQLITE_OPEN_WAL) != 0 ? name : nullptr;
    ours->base.pMethods = &kMethods;
    return SQLITE_OK;
}

}  // namespace

void FailingLog::Install() {
    // Registered for the rest of the process: connections keep using it after any one test.
    static sqlite3_vfs shim = [] {
        // Starting from a copy keeps the real system's other functions and its private data, so
        // deleting a file or finding its full path works as before.
        sqlite3_vfs copy = RealVfs();
        // SQLite allocates this many bytes for each file it opens, so the size must cover both
        // parts. A real file of 120 bytes behind a File of 16 needs 136.
        copy.szOsFile = static_cast<int>(sizeof(File)) + RealVfs().szOsFile;
        copy.zName = "failing-log";
        copy.pNext = nullptr;
        copy.xOpen = Open;
        return copy;
    }();
    // A repeated call finds the shim already the default and changes nothing.
    if (sqlite3_vfs_find(nullptr) != &shim) sqlite3_vfs_register(&shim, 1);
}

void FailingLog::Start(const std::string& databaseFile, int resultCode) {
    // "preferences-copy.db" becomes "preferences-copy.db-wal", the name SQLite gives the log. A
    // second Start replaces the first rule.
    TheRule() = {databaseFile + "-wal", resultCode};
}

void FailingLog::Stop() {
    // The empty name is what switches the check in Write off.
    TheRule() = {};
}

}  // namespace kolbrix
