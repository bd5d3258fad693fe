/*
 * Loads rigs and skeleton data on first request and hands out references to the cached copies. The
 * reader gets its files, sprites and rigs through callbacks, and the rig callback leads back into
 * the cache, so skeletons that name the same rig share one.
 */
#include "engine/animation/RigLibrary.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

std::string FileOf(const std::string& path) {
    return "rigs/" + path + ".json";
}

}  // namespace

const SkeletonData& RigLibrary::Get(const std::string& path) {
    if (!skeletons_.contains(path)) skeletons_.emplace(path, ReadSkeletonData(path, Sources()));
    return skeletons_.at(path);
}

const SkeletonData* RigLibrary::Find(const std::string& path) {
    // The file is probed only when nothing is cached yet.
    return skeletons_.contains(path) || Resources::TryRead(FileOf(path)) ? &Get(path) : nullptr;
}

const Rig& RigLibrary::RigAt(const std::string& path) {
    if (!rigs_.contains(path)) rigs_.emplace(path, ReadRig(path, Sources()));
    return rigs_.at(path);
}

RigSources RigLibrary::Sources() {
    return {.read = [](const std::string& path) { return Resources::Read(FileOf(path)); },
            .sprite = Sprite::Load,
            .rig = [this](const std::string& path) -> const Rig& { return RigAt(path); }};
}

}  // namespace kolbrix
