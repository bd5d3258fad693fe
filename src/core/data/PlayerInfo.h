// One footballer: who they are, how they look, and their card.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

KOLBRIX_ENUM(Stats, Speed, Jump, LowShot, HighShot, Size)

struct CardPlayerStats {
    static constexpr int kHighest = 100;

    int speed = 1;
    int jump = 1;
    int lowShot = 1;
    int highShot = 1;
    int size = 1;

    CardPlayerStats Clone() const { return *this; }
    static int GetAverageStats(const CardPlayerStats& stats);
    /// In the order of `Stats`; -1 for any other number.
    int GetStatByNumber(int i) const;
    /// Subtracts the other's stats from these.
    void SetDiferenceStats(const CardPlayerStats& cardStats);
    void Fields(Record& record);

    friend bool operator==(const CardPlayerStats&, const CardPlayerStats&) = default;
};

struct StatProgression {
    Stats stat{};
    int amount = 0;

    StatProgression Clone() const { return *this; }
    void Fields(Record& record);
};

/// What a card gains on reaching one level.
struct CardStatsProgression {
    std::string level;  ///< A label only.
    std::vector<StatProgression> stats;

    CardStatsProgression Clone() const { return *this; }
    void Fields(Record& record);
};

struct CardPlayerProperties {
    Structs::CardRarity cardRarity{};
    CardPlayerStats stats;  ///< At level 1.
    /// The first entry is for level 2.
    std::vector<CardStatsProgression> progression;

    CardPlayerProperties Clone() const { return *this; }
    CardPlayerStats StatsAt(int level) const;
    void Fields(Record& record);
};

/// The roster owns those of the league, the profile the custom one. A copy shares the card with its original.
struct PlayerInfo {
    using CardPlayerProperties = kolbrix::CardPlayerProperties;
    using CardPlayerStats = kolbrix::CardPlayerStats;
    using CardStatsProgression = kolbrix::CardStatsProgression;
    using StatProgression = kolbrix::StatProgression;
    using Stats = kolbrix::Stats;

    std::string AdminID;
    int ID = 0;
    std::string Name;
    std::string TeamId;
    int Number = 0;
    int Level = 0;
    Structs::GenderType Gender{};
    bool Star = false;  ///< Has a head of their own instead of one put together from parts.
    Structs::PlayerDemarcation Demarcation{};

    // Names of the wardrobe's colours.
    std::string SkinColor;
    std::string HairColor;
    std::string EyesColor;

    // Part codes; see `Structs::PartCode`. Hair and beard may be "000".
    std::string Head;
    std::string Hair;
    std::string Eyes;
    std::string Nose;
    std::string Mouth;
    std::string Beard;
    std::string Shoes;

    /// Never null.
    std::shared_ptr<CardPlayerProperties> playerCard = std::make_shared<CardPlayerProperties>();

    PlayerInfo Clone() const { return *this; }
    Structs::CardRarity Rarity() const { return playerCard->cardRarity; }
    CardPlayerStats GetCardStats(int level) const;
    /// What one stat gains on reaching a level, which must be one that the card has, from 2 up.
    int GetStatPropertyByLevel(Stats stat, int level) const;
    void Fields(Record& record);
};

/// One of the ten texts of a footballer's look.
struct LookField {
    Structs::ItemTypes kind;
    std::string PlayerInfo::*text;

    /// Whether the wardrobe has what this footballer's text names.
    bool IsValidIn(const PlayerInfo& player) const;
};

inline constexpr LookField kLookFields[] = {
    {Structs::ItemTypes::SkinColor, &PlayerInfo::SkinColor}, {Structs::ItemTypes::HairColor, &PlayerInfo::HairColor},
    {Structs::ItemTypes::EyesColor, &PlayerInfo::EyesColor}, {Structs::ItemTypes::Head, &PlayerInfo::Head},
    {Structs::ItemTypes::Hair, &PlayerInfo::Hair},           {Structs::ItemTypes::Eyes, &PlayerInfo::Eyes},
    {Structs::ItemTypes::Nose, &PlayerInfo::Nose},           {Structs::ItemTypes::Mouth, &PlayerInfo::Mouth},
    {Structs::ItemTypes::Beard, &PlayerInfo::Beard},         {Structs::ItemTypes::Shoes, &PlayerInfo::Shoes},
};

}  // namespace kolbrix
