#pragma once

#include <string>

namespace kolbrix {

/// SQLite's own file system with two additions for tests: the writes to one database file's log can be made to fail,
/// as a full disk fails them, while every other file is written as usual, so that the two halves of one commit part;
/// the syncs of each file are counted, which tells when and where a log was checkpointed; and the process can be ended
/// at the moment a database file is first written.
class TestDisk {
public:
    /// Puts it under every connection opened from now on. The calling thread is the one that counts as here.
    static void Install();

    /// Fails the writes to the log beside `databaseFile` (a file name, such as "preferences-copy.db") with
    /// `resultCode`, until `Heal`. One file at a time.
    static void FailLog(const std::string& databaseFile, int resultCode);
    static void Heal();

    /// Ends the process as a kill would, at the first write to a database file itself (not to its journal or log)
    /// whose name begins with `namePrefix`, such as "preferences.db".
    static void KillAtFirstWrite(const std::string& namePrefix);

    struct Syncs {
        int here = 0;
        int elsewhere = 0;
    };
    /// How many times a file of this name, in any folder, has been synced since the last call for it, on the thread
    /// that installed the disk and on others.
    static Syncs TakeSyncs(const std::string& fileName);
};

}  // namespace kolbrix
