#pragma once

#include <map>
#include <string>

#include "engine/animation/RigReader.h"

namespace kolbrix {

/// Reads each file below `rigs/` once and keeps it for as long as the engine runs. An engine service.
class RigLibrary {
public:
    /// By resource path without the extension. Null when there is no such file; a malformed one is a `FatalError`.
    const SkeletonData* Find(const std::string& path);

private:
    const Rig& RigAt(const std::string& path);
    RigSources Sources();

    std::map<std::string, Rig> rigs_;
    std::map<std::string, SkeletonData> skeletons_;
};

}  // namespace kolbrix
