#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"

namespace kolbrix {

/// Sprites for some of a rig's slots, and colours for some of its tints. A skin fits only the rig it was read for.
struct Skin {
    struct Entry {
        int slot = Rig::kNone;
        Sprite sprite;              ///< Null empties the slot.
        bool onlyReplaces = false;  ///< An empty slot stays empty: a hat does not give a bald head hair.
    };

    /// Lays `other` over what this skin holds so far.
    void AddSkin(const Skin& other);

    std::string name;
    std::vector<Entry> entries = {};  ///< Later entries override earlier ones.
    std::vector<Rig::TintColor> tints = {};
};

/// A rig together with the skins it can wear. Owned by the `RigLibrary`.
struct SkeletonData {
    /// Null when there is none: asking for a skin that does not exist is no fault.
    const Skin* FindSkin(std::string_view name) const;

    const Rig* rig = nullptr;
    std::vector<Skin> skins;
    std::vector<Rig::TintColor> tints;  ///< These hold whatever the skins and animations say.
};

}  // namespace kolbrix
