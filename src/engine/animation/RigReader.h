#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace kolbrix {

/// Where the readers below get what a file refers to.
struct RigSources {
    /// The text of the file at a resource path; throws when it cannot be read.
    std::function<std::string(const std::string& path)> read;
    std::function<Sprite(const std::string& name)> sprite;
    /// The rig at a resource path; it must outlive the skeleton data.
    std::function<const Rig&(const std::string& path)> rig;
};

/// Both throw a `FatalError` that names the file, the entry and the cause when a file is malformed.
Rig ReadRig(const std::string& path, const RigSources& sources);
SkeletonData ReadSkeletonData(const std::string& path, const RigSources& sources);

}  // namespace kolbrix
