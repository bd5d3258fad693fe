#pragma once

#include <string>

namespace kolbrix {

/// Changes a key where only the index of the keys holds it, in the file at `path`, so that a scan of the rows reads
/// them as they were but a look-up by that key misses. SQLite's quick check finds nothing wrong; its whole check does.
void TamperWithTheIndexOfKeys(const std::string& path, const std::string& from, const std::string& to);

}  // namespace kolbrix
