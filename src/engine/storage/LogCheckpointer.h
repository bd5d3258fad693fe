#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kolbrix {

/// Checkpoints the logs of the store's database files on a thread of its own, through connections of its own, so that
/// no save waits for the syncs that a checkpoint makes. A file is checkpointed when asked, passively: it never holds
/// up a write, and a checkpoint that cannot finish leaves the log for the next time it is asked.
class LogCheckpointer {
public:
    explicit LogCheckpointer(std::vector<std::string> files);
    /// Lets a checkpoint under way finish, and closes its connections.
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    /// Told after every commit how many frames the log of the file at this index holds. It is checkpointed once it
    /// holds SQLite's usual size, and again each time it grows by as much while it cannot start over: while saves
    /// follow each other closely, or another program reads the file.
    void Committed(std::size_t file, int frames);
    /// The file at this index is another one now, under the same name: its next checkpoint opens it afresh.
    void Reopen(std::size_t file);

private:
    static constexpr int kCheckpointFrames = 1000;

    void Ask(std::size_t file);
    void Run(const std::stop_token& stop);

    const std::vector<std::string> files_;
    std::mutex mutex_;
    std::condition_variable_any asked_;
    /// The size of each log when its last checkpoint was asked for. Kept by the saving thread alone.
    std::vector<int> askedAt_;
    /// A byte for each file, set from its asking until its checkpoint is over.
    std::vector<char> waiting_;
    /// A byte for each file whose connection is to be opened again.
    std::vector<char> reopening_;
    std::jthread thread_;
};

}  // namespace kolbrix
