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
        return FatalError("cannot use the data folder " + folder + ": " + cause.message());
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw unusable(error);

    descriptor_ = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) throw unusable({errno, std::generic_category()});
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    const int cause = errno;
    close(descriptor_);
    if (cause == EWOULDBLOCK) throw FatalError("another copy of the game is using the data folder " + folder);
    throw unusable({cause, std::generic_category()});
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

}  // namespace kolbrix
