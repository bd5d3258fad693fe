#pragma once

#include <vector>

#include "core/data/Structs.h"

namespace kolbrix {

class Record;

/// Prices, thresholds and the cards' upgrade tables, from `data/economy.json`. `GameInfoManager` owns it.
struct EconomySettings {
    struct EconomyUpgradeCard {
        EconomyUpgradeCard() = default;
        EconomyUpgradeCard(int goldCost, int cards) : tokens(cards), cost(goldCost) {}

        int tokens = 0;
        int cost = 0;

        void Fields(Record& record);
    };

    struct EconomyUpgradeCardRarity {
        Structs::CardRarity rarity{};
        /// Entry 0 holds the cards that unlock a footballer; entry L takes one from level L to the next.
        std::vector<EconomyUpgradeCard> economyUpgradeCards;

        void Fields(Record& record);
    };

    struct EconomyStat {
        // The goals that fill each of the three goals chests.
        int goalsChestBronze = 0;
        int goalsChestSilver = 0;
        int goalsChestGold = 0;

        int accesoryCost = 0;  ///< In gems.
        int maxLevelCards = 0;

        // The extra card that a video adds to a chest: cumulative odds of its rarity, and amounts, both ends included.
        float videoRareProb = 0;
        float videoEpicProb = 0;
        float videoLegendaryProb = 0;
        int videoAmountRareMin = 0;
        int videoAmountRareMax = 0;
        int videoAmountEpicMin = 0;
        int videoAmountEpicMax = 0;
        int videoAmountLegendaryMin = 0;
        int videoAmountLegendaryMax = 0;

        int maxTickets = 0;
        int gemsPerTicket = 0;

        int videosPerCommonUnlock = 0;
        int videosPerRareUnlock = 0;
        int videosPerEpicUnlock = 0;
        int videosPerLegendaryUnlock = 0;

        /// In the order of the rarities.
        std::vector<EconomyUpgradeCardRarity> upgradeCards;

        /// The level must be in the table.
        const EconomyUpgradeCard& GetUpgradeCards(Structs::CardRarity rarity, int level) const;
        void Fields(Record& record);
    };

    struct EconomyPlayerCard {
        Structs::CardRarity rarity{};
        int amount = 0;
        int unlockPriceInGems = 0;
        int buyPriceInGems = 0;

        void Fields(Record& record);
    };

    struct EconomyDailyOffer {
        std::vector<EconomyPlayerCard> economyPlayerCards;

        void Fields(Record& record);
    };

    struct EconomyChest {
        Structs::ChestType chestType{};
        int ratio = 0;  ///< A cumulative percentage.

        void Fields(Record& record);
    };

    EconomyStat economyStat;
    EconomyDailyOffer economyDailyOffer;
    std::vector<EconomyChest> economyChest;

    /// No tokens and no cost past the end of the table.
    EconomyUpgradeCard GetUpgradeCard(int level, Structs::CardRarity rarity) const;
    /// The tokens alone; the level must be in the table.
    int GetUpgradeCards(int level, Structs::CardRarity rarity) const;
    /// -1 for a number that is no rarity.
    int GetUnlockVideos(Structs::CardRarity rarity) const;
    /// Null when there is none.
    const EconomyPlayerCard* GetEconomyPlayerCard(Structs::CardRarity rarity) const;
    Structs::ChestType GetRandomChest() const;
    void Fields(Record& record);
};

}  // namespace kolbrix
