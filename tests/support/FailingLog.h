#pragma once

#include <string>

namespace kolbrix {

/// Has every write to the log of one database file fail, as a full disk fails it, while all other files are written
/// as usual: the two halves of one commit can then be made to part.
class FailingLog {
public:
    /// Puts the failing file system under every connection opened from now on.
    static void Install();
    /// Fails the writes to the log beside `databaseFile` (a file name, such as "preferences-copy.db") with
    /// `resultCode`, until `Stop`. One file at a time.
    static void Start(const std::string& databaseFile, int resultCode);
    static void Stop();
};

}  // namespace kolbrix
