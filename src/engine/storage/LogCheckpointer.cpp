/*
 * Runs checkpoints on one worker thread, away from the thread that saves. Committed measures how
 * far a log has grown and, after a full step, marks its file as waiting; the worker wakes,
 * checkpoints the marked files in turn over connections opened when first needed, and clears each
 * mark. The mutex guards the waiting and reopening marks, and is let go during the database work.
 */
#include "engine/storage/LogCheckpointer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <sqlite3.h>

#include "engine/storage/StoreSql.h"

namespace kolbrix {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// None when the file cannot be opened: it is tried again at the next checkpoint asked of it.
Connection Open(const std::string& path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(SqlitePath(path).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the status is looked at, as SQLite can hand back a handle even when opening
    // fails.
    Connection connection(opened, sqlite3_close);
    // Syncing as the store's own connection does; and a connection takes to the log only once it has read the file.
    const char* const kReady = "PRAGMA synchronous = NORMAL; SELECT 1 FROM sqlite_schema LIMIT 1";
    const bool read = status == SQLITE_OK && sqlite3_exec(opened, kReady, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!read) connection.reset();
    return connection;
}

}  // namespace

LogCheckpointer::LogCheckpointer(std::vector<std::string> files)
    : files_(std::move(files)),
      askedAt_(files_.size(), 0),
      waiting_(files_.size(), 0),
      reopening_(files_.size(), 0),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

LogCheckpointer::~LogCheckpointer() {
    // The worker's wait takes the stop token, so this wakes it even when no file is waiting.
    thread_.request_stop();
    thread_.join();
}

void LogCheckpointer::Committed(std::size_t file, int frames) {
    // Logs of 1000, 1400 and 2000 frames ask at 1000 and 2000; a drop to 3 then sets the mark to
    // 0, and the next asking comes at 1000.
    int& askedAt = askedAt_[file];
    if (frames < askedAt) askedAt = 0;  // the log has started over
    if (frames - askedAt < kCheckpointFrames) return;
    askedAt = frames;
    Ask(file);
}

void LogCheckpointer::Reopen(std::size_t file) {
    const std::lock_guard lock(mutex_);
    reopening_[file] = 1;
}

void LogCheckpointer::Ask(std::size_t file) {
    {
        const std::lock_guard lock(mutex_);
        if (waiting_[file] != 0) return;
        waiting_[file] = 1;
    }
    asked_.notify_one();
}

void LogCheckpointer::Run(const std::stop_token& stop) {
    std::vector<Connection> connections;
    for (std::size_t i = 0; i < files_.size(); ++i) connections.emplace_back(nullptr, sqlite3_close);
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        asked_.wait(lock, stop, [&] { return std::ranges::find(waiting_, 1) != waiting_.end(); });
        for (std::size_t i = 0; i < files_.size() && !stop.stop_requested(); ++i) {
            if (waiting_[i] == 0) continue;
            // Taken before the lock is let go, so a Reopen that arrives during the checkpoint
            // stays set for the next one.
            const bool reopen = std::exchange(reopening_[i], 0) != 0;
            lock.unlock();
            if (reopen) connections[i].reset();
            if (!connections[i]) connections[i] = Open(files_[i]);
            if (connections[i]) {
                sqlite3_wal_checkpoint_v2(connections[i].get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            lock.lock();
            waiting_[i] = 0;
        }
    }
}

}  // namespace kolbrix
