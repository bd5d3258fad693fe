#pragma once

#include <string>

namespace kolbrix {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The system drops the lock when the
/// process dies, so a crash never leaves the folder locked.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws FatalError when it cannot be written to or another copy holds it.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace kolbrix
