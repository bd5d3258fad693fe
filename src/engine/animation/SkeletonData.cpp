/*
 * Merges skins by appending, which leaves conflicts between entries to be settled by their order
 * when a skin is put on.
 */
#include "engine/animation/SkeletonData.h"

namespace kolbrix {

void Skin::AddSkin(const Skin& other) {
    entries.insert(entries.end(), other.entries.begin(), other.entries.end());
    tints.insert(tints.end(), other.tints.begin(), other.tints.end());
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexOfName(skins, name);
    return index == Rig::kNone ? nullptr : &skins[index];
}

}  // namespace kolbrix
