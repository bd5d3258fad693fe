#pragma once

#include "core/data/Structs.h"

namespace kolbrix {

struct PlayerInfo;

/// The variant chosen for each kind of item, as an editor holds it; -1 is going without.
struct Look {
    int skinColorIndex = 0;
    int hairColorIndex = 0;
    int hairIndex = 0;
    int headIndex = 0;
    int eyesColorIndex = 0;
    int eyesIndex = 0;
    int noseIndex = 0;
    int mouthIndex = 0;
    int beardIndex = 0;
    int footIndex = 0;
    /// These two are not part of a footballer's record.
    int glassesIndex = -1;
    int hatIndex = -1;

    int& operator[](Structs::ItemTypes kind);

    /// A text that names nothing counts as the first variant.
    static Look Of(const PlayerInfo& player);
    void WriteTo(PlayerInfo& player) const;

    static bool CanGoWithout(Structs::ItemTypes kind);
};

/// A name as a key of the roster: its words joined by '_', in lower case, without dots or accents.
std::string AdminKey(std::string name);

}  // namespace kolbrix
