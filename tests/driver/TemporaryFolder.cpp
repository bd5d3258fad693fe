/*
 * Ties a folder on disk to the lifetime of an object.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kolbrix {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kolbrix-XXXXXX") {
    // mkdtemp writes the unique name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kolbrix
