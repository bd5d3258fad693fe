// The roster as it is written: a footballer's club follows from where they stand, and their card names one of a few
// shared level curves instead of listing its own.
#include <map>

#include <fmt/core.h>

#include "core/data/Field.h"
#include "core/data/KolbrixData.h"

namespace kolbrix {
namespace {

// The gains of one level, written with one key for each stat that grows.
struct LevelGains {
    std::vector<StatProgression> stats;

    void Fields(Record& record) {
        for (const EnumEntry& stat : EnumEntries<Stats>()) {
            // A stat without a key gets no entry, so the list holds only what the level names.
            if (!record.Has(stat.name)) continue;
            // The entry goes in first with 0, because the next step reads the amount straight into
            // it.
            stats.push_back({static_cast<Stats>(stat.value), 0});
            record(stat.name, stats.back().amount);
        }
    }
};

using Curves = std::map<std::string, std::vector<LevelGains>>;

// Adds the curve's name to a footballer; the base's club fields are left for `Expand` to fill.
struct WrittenPlayer : PlayerInfo {
    std::string curve;

    void Fields(Record& record) {
        FIELD(ID);
        FIELD(Name);
        FIELD(Number);
        FIELD(Gender);
        FIELD(Star);
        FIELD(Demarcation);
        for (const LookField& look : kLookFields) record(NameOf(look.kind), this->*look.text);
        record("cardRarity", playerCard->cardRarity);
        record("stats", playerCard->stats);
        FIELD(curve);
    }
};

// `squad` takes the key `Players`, so the inherited `Players` stays empty on reading.
struct WrittenTeam : TeamInfo {
    std::vector<WrittenPlayer> squad;

    void Fields(Record& record) {
        FIELD(ID);
        FIELD(Name);
        FIELD(Division);
        FIELD(Rival);
        record("Players", squad);
    }
};

struct WrittenRoster {
    Curves curves;
    std::vector<WrittenTeam> teams;
    WrittenTeam freePlayers;

    void Fields(Record& record) {
        FIELD(curves);
        FIELD(teams);
        FIELD(freePlayers);
    }
};

// An unknown curve leaves the card without levels, which the content check then names.
std::vector<CardStatsProgression> Progression(const Curves& curves, const std::string& name) {
    std::vector<CardStatsProgression> levels;
    if (!curves.contains(name)) return levels;
    // The label is made before the entry is added: with an empty list it is "2", then "3",
    // matching the level reached.
    for (const LevelGains& gains : curves.at(name)) levels.push_back({std::to_string(levels.size() + 2), gains.stats});
    return levels;
}

TeamInfo Expand(const WrittenTeam& written, const Curves& curves) {
    // Copies only the `TeamInfo` part, leaving the squad behind.
    TeamInfo team = static_cast<const TeamInfo&>(written);
    team.AdminID = team.ID;
    for (const WrittenPlayer& entry : written.squad) {
        // The copy drops `curve` but shares its card with the written entry, so the progression
        // set below lands on that same card. The shared pointer keeps it alive once the written
        // roster is gone.
        PlayerInfo& player = team.Players.emplace_back(entry);
        // Footballer 7 of club "RMA" becomes "RMA_7".
        player.AdminID = fmt::format("{}_{}", team.ID, player.ID);
        player.TeamId = team.ID;
        player.playerCard->progression = Progression(curves, entry.curve);
    }
    return team;
}

}  // namespace

KolbrixData KolbrixData::Load(std::string_view path) {
    WrittenRoster written;
    // The whole file is read before any club is expanded, since every squad needs the curves.
    Record::ReadAsset(path, written);
    KolbrixData roster;
    for (const WrittenTeam& team : written.teams) roster.teams.push_back(Expand(team, written.curves));
    roster.freePlayers = Expand(written.freePlayers, written.curves);
    return roster;
}

}  // namespace kolbrix
