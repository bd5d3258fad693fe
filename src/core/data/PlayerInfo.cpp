/*
 * Works out a card's stats at a level from its base values and the gains of each level, and checks
 * that a look names existing parts. One table of member pointers links the numbers of `Stats` to
 * the fields of `CardPlayerStats`, and averaging, subtraction and upgrades all go through it. Its
 * order must therefore follow the enum, or gains would land on the wrong stat.
 */
#include "core/data/PlayerInfo.h"

#include <array>

#include "core/Lists.h"
#include "core/data/Field.h"
#include "core/profile/PlayerManager.h"

namespace kolbrix {
namespace {

constexpr int kFirstUpgradeLevel = 2;

// In the order of `Stats`.
constexpr std::array kStatFields{&CardPlayerStats::speed, &CardPlayerStats::jump, &CardPlayerStats::lowShot,
                                 &CardPlayerStats::highShot, &CardPlayerStats::size};

}  // namespace

int CardPlayerStats::GetAverageStats(const CardPlayerStats& stats) {
    int sum = 0;
    for (const auto field : kStatFields) sum += stats.*field;
    // The sum becomes a float before the division, so that 18 over five stats gives 3.6 and rounds
    // to 4 instead of being cut to 3.
    return RoundToInt(static_cast<float>(sum) / kStatFields.size());
}

int CardPlayerStats::GetStatByNumber(int i) const {
    return HasIndex(kStatFields, i) ? this->*At(kStatFields, i) : -1;
}

// Results aren't clamped: 3 minus 5 leaves -2.
void CardPlayerStats::SetDiferenceStats(const CardPlayerStats& cardStats) {
    for (const auto field : kStatFields) this->*field -= cardStats.*field;
}

CardPlayerStats CardPlayerProperties::StatsAt(int level) const {
    CardPlayerStats result = stats;
    // Entry 0 belongs to level 2, so level 4 adds entries 0, 1 and 2. Level 1 or lower gives the
    // base stats, and a level past the last entry gives the full total.
    for (int entry = 0; entry + kFirstUpgradeLevel <= level && entry < Count(progression); ++entry) {
        for (const StatProgression& gain : At(progression, entry).stats) {
            if (HasIndex(kStatFields, ToInt(gain.stat))) result.*kStatFields[ToIndex(gain.stat)] += gain.amount;
        }
    }
    return result;
}

CardPlayerStats PlayerInfo::GetCardStats(int level) const {
    // Anyone with the custom id is answered from the profile's footballer, even when this object
    // is a separate copy.
    return (ID == kCustomPlayerId ? Profile().customPlayer : *this).playerCard->StatsAt(level);
}

int PlayerInfo::GetStatPropertyByLevel(Stats stat, int level) const {
    // Level 2 reads entry 0; level 1 would ask for index -1, hence the lower bound on levels.
    const auto& gains = At(playerCard->progression, level - kFirstUpgradeLevel).stats;
    const StatProgression* gain = FindBy(gains, &StatProgression::stat, stat);
    return gain ? gain->amount : 0;
}

bool LookField::IsValidIn(const PlayerInfo& player) const {
    using enum Structs::ItemTypes;
    const std::string& value = player.*text;
    if (kind == SkinColor) return ParseEnum<Structs::SkinTypes>(value).has_value();
    if (kind == HairColor) return ParseEnum<Structs::HairColorTypes>(value).has_value();
    if (kind == EyesColor) return ParseEnum<Structs::EyesColorTypes>(value).has_value();
    // Hair and beard alone may go one below the first variant, to -1.
    const int lowest = kind == Hair || kind == Beard ? -1 : 0;
    const std::optional<int> variant = Structs::VariantOf(value);
    // Turning the number back into a code and comparing rejects texts that parse to a valid
    // variant but aren't written in the standard form.
    return variant && *variant >= lowest && *variant < Structs::VariantCount(kind) &&
           Structs::PartCode(*variant) == value;
}

void CardPlayerStats::Fields(Record& record) {
    FIELD(speed);
    FIELD(jump);
    FIELD(lowShot);
    FIELD(highShot);
    FIELD(size);
}

void StatProgression::Fields(Record& record) {
    FIELD(stat);
    FIELD(amount);
}

void CardStatsProgression::Fields(Record& record) {
    FIELD(level);
    FIELD(stats);
}

void CardPlayerProperties::Fields(Record& record) {
    FIELD(cardRarity);
    FIELD(stats);
    FIELD(progression);
}

void PlayerInfo::Fields(Record& record) {
    FIELD(AdminID);
    FIELD(ID);
    FIELD(Name);
    FIELD(TeamId);
    FIELD(Number);
    FIELD(Level);
    FIELD(Gender);
    FIELD(Star);
    FIELD(Demarcation);
    FIELD(SkinColor);
    FIELD(HairColor);
    FIELD(EyesColor);
    FIELD(Head);
    FIELD(Hair);
    FIELD(Eyes);
    FIELD(Nose);
    FIELD(Mouth);
    FIELD(Beard);
    FIELD(Shoes);
    record("playerCard", *playerCard);
}

}  // namespace kolbrix
