#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ChestData.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Turns a chest into its rewards and credits them at once, before anything is shown. It lives beside the profile. No
/// footballer comes twice in one chest, and cards for which no footballer is left are paid as tokens.
class ChestManager : public Singleton<ChestManager> {
public:
    /// One line of a chest's contents.
    struct RewardChest {
        RewardChest() = default;
        /// Gold, gems or tokens.
        RewardChest(Structs::ChestRewardType type, int amount, Structs::CardRarity rarity)
            : rewardType(type), amountReward(amount), cardRarity(rarity) {}
        /// A footballer's cards.
        RewardChest(int card, int amount, Structs::CardRarity rarity)
            : rewardType(Structs::ChestRewardType::Card), idCard(card), amountReward(amount), cardRarity(rarity) {}
        RewardChest(Structs::ChestRewardType type, int idPowerUp, int amount)
            : rewardType(type), idCard(idPowerUp), amountReward(amount) {}

        Structs::ChestRewardType rewardType{};
        int idCard = 0;  ///< A card id or a power-up.
        int amountReward = 0;
        int extraTokens = 0;  ///< How many of a line's cards went to the token pool.
        Structs::CardRarity cardRarity{};
    };

    /// The lines of the last chest.
    std::vector<RewardChest> currentRewards;
    /// The club of the last team chest.
    std::string currentTeamId;

    /// Credits and saves. Until the tutorial is done every chest is the tutorial's. The answer is `currentRewards`.
    const std::vector<RewardChest>& GenerateChestReward(Structs::ChestType type, int stadiumIndex,
                                                        std::string_view teamId);

    /// A footballer for one more line of the last chest: one not in it yet, from the whole league when its club has
    /// none left. Only when the league has none either is one repeated; 0 when the rarity has no cards at all.
    int GetIdCardByRarity(Structs::CardRarity rarity);
    /// Credits that line and adds it to `currentRewards`, and answers it with its `extraTokens`. Does not save.
    RewardChest GetVideoCard(const RewardChest& reward);

protected:
    void Awake() override { ClaimInstance(); }

private:
    /// The ids that the present chest has not drawn yet.
    struct Pool {
        std::vector<int> ids;

        std::optional<int> Draw();
    };

    void GenerateGoldRewards(const ChestData::Item& gold);
    void GenerateGemsRewards(const ChestData::Item& gems);
    void GenerateItemsReward(const ChestData::CardsItem& cards, std::string_view teamId, bool isPlayer);
    void GenerateRewards(const ChestData::CardAmount& cardAmount, Structs::CardRarity rarity, bool isCard);
    void CheckExtraRewards(const ChestData::CardAmount& cardAmount, Structs::CardRarity rarity, bool isCard);
    void GenerateItemsTutorial();
    void FillCardPools(std::string_view teamId);
    void AddLine(int amount, Structs::CardRarity rarity, bool isCard);
    void AddCards(int amount, Structs::CardRarity rarity);
    void AddPowerUps(int amount);
    void AddCardsToRewards(int idCard, int amount, Structs::CardRarity rarity);

    std::array<Pool, std::size(Structs::kRarities)> cardPools_;
    Pool powerUpPool_;
};

}  // namespace kolbrix
