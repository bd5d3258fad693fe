#pragma once

#include <string>

namespace kolbrix {

/// Keeps a second copy of the game out of a data folder for as long as it lives.
///
/// The lock is taken on the folder itself, opened as a directory, rather than on a file inside it. A file can be
/// deleted while a copy holds it, and the next copy would then lock a new file of the same name and walk in; the
/// folder cannot be swapped for another while the save lives in it, so whatever is removed from it, the lock stays
/// with the folder that holds the save. (Locking a file and checking afterwards that its name still leads to the
/// locked file would do as well, but needs a retry loop and leaves a file behind.) The system drops the lock when
/// the process dies, so a crash never leaves the folder locked.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws a FatalError that tells the cause when the folder cannot be made or
    /// written to, or another copy holds it.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace kolbrix
