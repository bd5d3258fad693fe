#pragma once

#include "core/data/EconomySettings.h"

namespace kolbrix {

struct PlayerInfo;

/// What the player holds of one footballer. `CardsManager` owns it. Cards count towards unlocking the footballer, and
/// from then on go to the rarity's pool of tokens, which pays for upgrades.
struct CardPlayer {
    CardPlayer() = default;
    explicit CardPlayer(int id) : idCard(id) {}

    int idCard = 0;
    int level = 0;   ///< 0 while locked.
    int tokens = 0;  ///< All the cards ever received.
    int videos = 0;  ///< Watched towards unlocking.
    bool owned = false;
    bool hasSeen = false;

    /// Answers how many of them went to the pool. Does not save.
    int AddCards(int amount, Structs::CardRarity rarity);
    /// Counts one video, whatever the amount, and unlocks the card with the last. Does not save.
    void AddVideos(int amount, Structs::CardRarity rarity);
    /// Whether the pool is large enough. Gold plays no part, and a card at the top level answers true.
    bool CanUpgradeCard(const PlayerInfo& playerInfo) const;
    /// One level up, for the price given unless forced, and saves. Tells the player what is lacking otherwise.
    bool UpgradeCard(const PlayerInfo& playerInfo, const EconomySettings::EconomyUpgradeCard& economyUpgradeCard,
                     bool forceUpgrade);
    void UpgradeCardAnalytics(const PlayerInfo& playerInfo, int cost) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
