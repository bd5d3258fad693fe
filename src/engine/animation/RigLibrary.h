#pragma once

#include <map>
#include <string>

#include "engine/animation/RigReader.h"

namespace kolbrix {

/// Reads each file below `rigs/` once and keeps it for as long as the engine runs. An engine service.
class RigLibrary {
public:
    /// By resource path without the extension. A missing or malformed file is a `FatalError`.
    const SkeletonData& Get(const std::string& path);
    /// The same, but null when there is no such file.
    const SkeletonData* Find(const std::string& path);

private:
    const Rig& RigAt(const std::string& path);
    RigSources Sources();

    std::map<std::string, Rig> rigs_;
    std::map<std::string, SkeletonData> skeletons_;
};

}  // namespace kolbrix
