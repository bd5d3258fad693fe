/*
 * Answers questions about prices, unlocks and chests from the loaded economy tables, and names the
 * keys those tables are read by. Upgrade costs are found by position, first the rarity and then
 * the level, while daily-offer cards are found by the rarity stored in them. The queries leave the
 * settings unchanged, and the Fields methods must have filled the tables before a lookup can find
 * a row.
 */
#include "core/data/EconomySettings.h"

#include "core/Lists.h"
#include "core/data/Field.h"
#include "engine/base/Random.h"

namespace kolbrix {

using Structs::CardRarity;

// The rarity's number picks the row, so the rows must stand in enumeration order; the row's own
// rarity field is not consulted. A missing row makes `at` throw std::out_of_range. The result
// refers into the table and lives no longer than it does.
const EconomySettings::EconomyUpgradeCard& EconomySettings::EconomyStat::GetUpgradeCards(CardRarity rarity,
                                                                                         int level) const {
    return At(upgradeCards.at(ToIndex(rarity)).economyUpgradeCards, level);
}

EconomySettings::EconomyUpgradeCard EconomySettings::GetUpgradeCard(int level, CardRarity rarity) const {
    // Only the level is checked softly: a rarity without a row still throws here.
    const auto& table = economyStat.upgradeCards.at(ToIndex(rarity)).economyUpgradeCards;
    return HasIndex(table, level) ? At(table, level) : EconomyUpgradeCard();
}

int EconomySettings::GetUpgradeCards(int level, CardRarity rarity) const {
    return economyStat.GetUpgradeCards(rarity, level).tokens;
}

int EconomySettings::GetUnlockVideos(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common: return economyStat.videosPerCommonUnlock;
        case CardRarity::Rare: return economyStat.videosPerRareUnlock;
        case CardRarity::Epic: return economyStat.videosPerEpicUnlock;
        case CardRarity::Legendary: return economyStat.videosPerLegendaryUnlock;
    }
    // Reached only by a number that matches none of the four cases.
    return -1;
}

const EconomySettings::EconomyPlayerCard* EconomySettings::GetEconomyPlayerCard(CardRarity rarity) const {
    return FindBy(economyDailyOffer.economyPlayerCards, &EconomyPlayerCard::rarity, rarity);
}

Structs::ChestType EconomySettings::GetRandomChest() const {
    const int roll = Random::Game().Range(0, 100);
    // The first entry whose ratio reaches the roll wins, so the ratios must rise along the list.
    // With 60, 90 and 100, a roll of 60 takes the first entry and a roll of 75 the second.
    const EconomyChest* chest = FindIf(economyChest, [roll](const EconomyChest& entry) { return entry.ratio >= roll; });
    return chest ? chest->chestType : Structs::ChestType::Free;
}

// FIELD turns the member's name into the key, so renaming a member also changes the key that the
// content must use.
void EconomySettings::EconomyUpgradeCard::Fields(Record& record) {
    FIELD(tokens);
    FIELD(cost);
}

void EconomySettings::EconomyUpgradeCardRarity::Fields(Record& record) {
    FIELD(rarity);
    FIELD(economyUpgradeCards);
}

void EconomySettings::EconomyStat::Fields(Record& record) {
    FIELD(goalsChestBronze);
    FIELD(goalsChestSilver);
    FIELD(goalsChestGold);
    FIELD(accesoryCost);
    FIELD(maxLevelCards);
    FIELD(videoRareProb);
    FIELD(videoEpicProb);
    FIELD(videoLegendaryProb);
    FIELD(videoAmountRareMin);
    FIELD(videoAmountRareMax);
    FIELD(videoAmountEpicMin);
    FIELD(videoAmountEpicMax);
    FIELD(videoAmountLegendaryMin);
    FIELD(videoAmountLegendaryMax);
    FIELD(maxTickets);
    FIELD(gemsPerTicket);
    FIELD(videosPerCommonUnlock);
    FIELD(videosPerRareUnlock);
    FIELD(videosPerEpicUnlock);
    FIELD(videosPerLegendaryUnlock);
    FIELD(upgradeCards);
}

void EconomySettings::EconomyPlayerCard::Fields(Record& record) {
    FIELD(rarity);
    FIELD(amount);
    FIELD(unlockPriceInGems);
    FIELD(buyPriceInGems);
}

void EconomySettings::EconomyDailyOffer::Fields(Record& record) {
    FIELD(economyPlayerCards);
}

void EconomySettings::EconomyChest::Fields(Record& record) {
    FIELD(chestType);
    FIELD(ratio);
}

void EconomySettings::Fields(Record& record) {
    FIELD(economyStat);
    FIELD(economyDailyOffer);
    FIELD(economyChest);
}

}  // namespace kolbrix
