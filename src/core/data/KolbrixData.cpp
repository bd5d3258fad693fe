/*
 * Answers look-ups over the clubs by walking them in roster order, so the first match wins. Lists
 * of card ids all come from one filter helper, and each query supplies its own condition. The
 * custom footballer stands in no squad here: his id or index is caught first and answered from the
 * profile. Returned pointers lead into the roster or the profile, so they hold only while those
 * objects stay in place.
 */
#include "core/data/KolbrixData.h"

#include <array>

#include "core/Lists.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"

namespace kolbrix {
namespace {

constexpr int kTopCardLevel = 10;
constexpr std::array<std::string_view, 6> kGreatClubs{"RMA", "BAR", "ATM", "SEV", "BET", "VAL"};

const PlayerInfo* FindIn(const TeamInfo& team, int idCard) {
    return FindBy(team.Players, &PlayerInfo::ID, idCard);
}

// Goes through the clubs it is given and no others, so free players never appear in these lists.
template <class Predicate>
std::vector<int> CardIdsWhere(const std::vector<TeamInfo>& teams, Predicate fits) {
    std::vector<int> ids;
    for (const TeamInfo& team : teams) {
        for (const PlayerInfo& player : team.Players) {
            if (fits(team, player)) ids.push_back(player.ID);
        }
    }
    return ids;
}

}  // namespace

// The level is checked before the index, so a level of 11 gives the default stats even for an
// index outside the squad.
CardPlayerStats TeamInfo::GetCardStats(int index, int level) const {
    if (level > kTopCardLevel) return {};
    return (index == kCustomPlayerId ? Profile().customPlayer : At(Players, index)).GetCardStats(level);
}

float TeamInfo::GetStatPropertyByLevel(int index, Stats stat, int level) const {
    return static_cast<float>(At(Players, index).GetStatPropertyByLevel(stat, level));
}

const CardPlayerProperties& TeamInfo::GetPlayerCard(int index) const {
    return *At(Players, index).playerCard;
}

// The pointers refer to elements of `teams`; adding or removing clubs can leave them dangling.
std::vector<const TeamInfo*> KolbrixData::FirstDivision() const {
    std::vector<const TeamInfo*> clubs;
    for (const TeamInfo& team : teams) {
        if (team.IsFirstDivision()) clubs.push_back(&team);
    }
    return clubs;
}

const PlayerInfo* KolbrixData::GetPlayer(int idCard) const {
    if (idCard == kCustomPlayerId) return &Profile().customPlayer;
    for (const TeamInfo& team : teams) {
        if (const PlayerInfo* player = team.IsFirstDivision() ? FindIn(team, idCard) : nullptr) return player;
    }
    return nullptr;
}

// A match outside the first division doesn't end the search; a later club may still hold the same
// id.
std::pair<int, int> KolbrixData::GetTeamAndPlayerIndex(int idCard) const {
    for (int team = 0; team < Count(teams); ++team) {
        const int player = GetPlayerIndex(team, idCard);
        if (player >= 0 && At(teams, team).IsFirstDivision()) return {team, player};
    }
    return {0, 0};
}

std::vector<int> KolbrixData::GetCardsIdsByRarity(Structs::CardRarity rarity, std::string_view teamId,
                                                  bool excludeSelectedPlayer) const {
    std::vector<int> ids = CardIdsWhere(teams, [&](const TeamInfo& team, const PlayerInfo& player) {
        return team.IsFirstDivision() && (teamId.empty() || team.ID == teamId) && player.Rarity() == rarity;
    });
    // Removing an id that isn't in the list changes nothing, so the selected footballer may be of
    // another rarity or club.
    if (excludeSelectedPlayer) std::erase(ids, Profile().selectedPlayer());
    return ids;
}

// A great club's whole squad qualifies, stars or not; from other first division clubs only the
// stars do.
std::vector<int> KolbrixData::GetEventCandidates() const {
    return CardIdsWhere(teams, [](const TeamInfo& team, const PlayerInfo& player) {
        return team.IsFirstDivision() && (player.Star || Contains(kGreatClubs, team.ID));
    });
}

std::vector<int> KolbrixData::GetEventRivals() const {
    std::vector<int> candidates = GetEventCandidates();
    std::vector<int> rivals;
    // With two candidates the loop ends after two draws, so callers can get fewer than three
    // rivals.
    while (Count(rivals) < kEventRivalCount && !candidates.empty()) {
        rivals.push_back(Random::Game().Pick(candidates));
        // Erasing the drawn id, with any repeats, keeps a rival from being drawn twice.
        std::erase(candidates, rivals.back());
    }
    return rivals;
}

const PlayerInfo* KolbrixData::GetPlayerExists(int idCard) const {
    if (idCard == kCustomPlayerId) return &Profile().customPlayer;
    for (const TeamInfo& team : teams) {
        if (const PlayerInfo* player = FindIn(team, idCard)) return player;
    }
    return FindIn(freePlayers, idCard);
}

const TeamInfo* KolbrixData::GetTeam(std::string_view idTeam) const {
    if (const TeamInfo* team = FindBy(teams, &TeamInfo::ID, idTeam)) return team;
    return freePlayers.ID == idTeam ? &freePlayers : nullptr;
}

// Searches `teams` alone, so the id of the free players, which `GetTeam` accepts, has no index
// here.
int KolbrixData::GetTeamIndex(std::string_view idTeam) const {
    return IndexBy(teams, &TeamInfo::ID, idTeam);
}

// For the custom footballer the team index isn't read.
const PlayerInfo* KolbrixData::GetPlayer(int teamIndex, int playerIndex) const {
    return playerIndex == kCustomPlayerId ? &Profile().customPlayer : &At(At(teams, teamIndex).Players, playerIndex);
}

int KolbrixData::GetPlayerIndex(int teamIndex, int idCard) const {
    return IndexBy(At(teams, teamIndex).Players, &PlayerInfo::ID, idCard);
}

// Relies on `Common` standing below the better rarities in the enum. The division isn't checked.
std::vector<int> KolbrixData::GetGoodPlayers(std::string_view idTeam) const {
    return CardIdsWhere(teams, [idTeam](const TeamInfo& team, const PlayerInfo& player) {
        return team.ID == idTeam && player.Rarity() > Structs::CardRarity::Common;
    });
}

}  // namespace kolbrix
