#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/PlayerInfo.h"

namespace kolbrix {

/// A club and its squad. An `index` is a position in `Players`, never a card id.
struct TeamInfo {
    using PlayerInfo = kolbrix::PlayerInfo;

    std::string AdminID;
    std::string ID;
    std::string Name;
    int Division = 0;
    std::string Rival;
    std::vector<PlayerInfo> Players;

    /// Only the footballers of these clubs have cards.
    bool IsFirstDivision() const { return Division == ToInt(Structs::DivisionTypes::Gold); }
    /// Index -1 is the custom footballer. Above level 10 every stat is 1.
    CardPlayerStats GetCardStats(int index, int level) const;
    float GetStatPropertyByLevel(int index, Stats stat, int level) const;
    const CardPlayerProperties& GetPlayerCard(int index) const;
    static int GetMaxCardStat(Stats /*stat*/) { return CardPlayerStats::kHighest; }
};

/// The league's clubs and footballers, from `data/roster.json`. `GameInfoManager` owns it, and only the roster tools
/// change it. A look-up that finds nothing answers null, -1 or an empty list; card id -1 is the custom footballer.
struct KolbrixData {
    using TeamInfo = kolbrix::TeamInfo;

    static constexpr int kEventRivalCount = 3;

    std::vector<TeamInfo> teams;
    TeamInfo freePlayers;

    /// Throws a `FatalError` that names the entry it cannot read.
    static KolbrixData Load(std::string_view path);

    // These see the first division only.
    std::vector<const TeamInfo*> FirstDivision() const;
    const PlayerInfo* GetPlayer(int idCard) const;
    /// (0, 0) when there is none.
    std::pair<int, int> GetTeamAndPlayerIndex(int idCard) const;
    /// An empty `teamId` takes every club.
    std::vector<int> GetCardsIdsByRarity(Structs::CardRarity rarity, std::string_view teamId,
                                         bool excludeSelectedPlayer) const;
    /// The stars and the squads of the six great clubs, and three of them drawn at random.
    std::vector<int> GetEventCandidates() const;
    std::vector<int> GetEventRivals() const;

    // These see every club, and the first two the free players as well.
    const PlayerInfo* GetPlayerExists(int idCard) const;
    const TeamInfo* GetTeam(std::string_view idTeam) const;
    int GetTeamIndex(std::string_view idTeam) const;
    const PlayerInfo* GetPlayer(int teamIndex, int playerIndex) const;
    int GetPlayerIndex(int teamIndex, int idCard) const;
    /// A club's footballers above common rarity.
    std::vector<int> GetGoodPlayers(std::string_view idTeam) const;
};

}  // namespace kolbrix
