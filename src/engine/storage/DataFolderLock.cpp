/*
 * Takes an exclusive lock on the data folder in the constructor and gives it up by closing the
 * descriptor in the destructor. Any step that fails throws a FatalError instead, and leaves no
 * descriptor open.
 */
#include "engine/storage/DataFolderLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace kolbrix {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const auto unusable = [&](const std::error_code& cause) {
        return FatalError(FatalCause::FolderUnusable, folder,
                          "cannot use the data folder " + folder + ": " + cause.message());
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw unusable(error);
    // A folder that can be read but not written, or not searched, would let the game start and then lose every save.
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw unusable({errno, std::generic_category()});

    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw unusable({errno, std::generic_category()});
    // With LOCK_NB a folder locked elsewhere fails at once with EWOULDBLOCK, rather than hanging
    // the start.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    // Kept first, as close may change errno. The descriptor is closed by hand because a
    // constructor that throws never reaches the destructor.
    const int cause = errno;
    close(descriptor_);
    if (cause == EWOULDBLOCK) {
        throw FatalError(FatalCause::FolderInUse, folder,
                         "another copy of the game is using the data folder " + folder);
    }
    throw unusable({cause, std::generic_category()});
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

}  // namespace kolbrix
