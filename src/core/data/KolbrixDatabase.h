// The forms in which content tools and outside sources exchange rosters and art. The game itself plays from
// `KolbrixData` and reads none of these.
#pragma once

#include <string>
#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

/// The segments marked [T], [C], [E] and [V] in a resource path.
struct AssetID {
    std::string Type;
    std::string Category;
    std::string Element;
    std::vector<std::string> Variations;
};

struct AssetData {
    AssetID assetID{};
    std::string ResourcePath{};

    const AssetID& AssetId() const { return assetID; }
};

struct KolbrixAssetDatabase {
    std::vector<AssetData> AssetsData;
};

struct PlayerModel {
    std::string AdministrationID;
    int ID = 0;
    std::string Name;
    std::string TeamId;
    bool GoalKeeper = false;
    bool Star = false;
    int Number = 0;
    int Level = 0;
    Structs::GenderType Gender{};
    std::string Skin;
    std::vector<AssetData> Parts;
    bool placeholder = false;

    bool IsPlaceholder() const { return placeholder; }
    bool IsEditedPlayer() const { return ID < 0; }
};

struct TeamModel {
    std::string AdministrationID;
    std::string ID;
    std::string Name;
    int Division = 0;
    float Quality = 0;
    float WeightForLeague = 0;
    float WeightForTournament = 0;
    std::vector<PlayerModel> Players;
};

struct KolbrixDatabase {
    std::vector<TeamModel> Teams;
};

struct PlayersWebData {
    struct PlayerWebData {
        bool enabled = false;
        std::string key;
        int level = 0;
        std::string lineup;
        std::string name;
        std::string shortname;
        std::string team;
    };

    std::vector<PlayerWebData> playersWebData;
};

}  // namespace kolbrix
