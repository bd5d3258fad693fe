#pragma once

#include <string>
#include <string_view>

#include "core/data/Structs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kolbrix {

struct ChestData;

/// Owns the paths of the art that is picked by an identifier. Art that the game ships for every identifier is a problem
/// when missing; the optional kinds just come back empty.
class ResourcesDirector : public Singleton<ResourcesDirector> {
public:
    bool isBundlesLoaded = false;
    float currentProgress = 0;

    Routine Initialize();

    /// These two make a copy of the template under `parent`; null when there is none. `id` is a chest kind's number.
    static Node* LoadChestSlot(int id, Node& parent);
    static Node* LoadChestOpen(int id, Node& parent);

    /// Read afresh, and unchecked. The game itself uses the copy that `GameInfoManager` holds.
    static ChestData LoadChestData();

    /// Base and top share one box: the top over the base is the closed chest.
    static Sprite LoadChestBase(Structs::ChestType chestType);
    static Sprite LoadChestTop(Structs::ChestType chestType);
    /// The shield-shaped crest, and the round one.
    static Sprite LoadTeamCrest(std::string_view idTeam);
    static Sprite LoadTeam(std::string_view idTeam);
    /// The first stadium is 1.
    static Sprite LoadStadium(int idStadium);

    // Optional.
    static Sprite LoadStadium(std::string_view idTeam);
    static Sprite LoadChestTexture(int id);
    static Sprite LoadBigCard(std::string_view card);
    static Sprite LoadOtherTexture(std::string_view textureName);

protected:
    void Awake() override { KeepFirst(); }
};

/// Hands out the interface's sprites by name.
class AtlasManager : public Singleton<AtlasManager> {
public:
    static Sprite GetSprite(Structs::AtlasTypes atlas, std::string_view name);

protected:
    void Awake() override { ClaimInstance(); }
};

}  // namespace kolbrix
