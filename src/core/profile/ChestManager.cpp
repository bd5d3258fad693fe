/*
 * Draws a chest's contents and credits them to the profile while it writes the lines into
 * currentRewards. GenerateChestReward starts each chest by clearing those lines, then pays gold,
 * gems and items, or the fixed tutorial contents. Items come from pools of ids that are refilled
 * for each chest and shrink with each draw. The pools and lines outlive the call, because
 * GetIdCardByRarity and GetVideoCard use them to extend the last chest.
 */
#include "core/profile/ChestManager.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/data/PowerUpManager.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;
using Structs::ChestRewardType;
using Structs::ChestType;

constexpr int kTutorialGold = 1000;
// A slot's amount strays from an even share by up to a fifth.
constexpr int kJitterDivisor = 5;

int DrawBetween(int lowest, int highest) {
    return Random::Game().Range(lowest, highest + 1);
}

}  // namespace

std::optional<int> ChestManager::Pool::Draw() {
    if (ids.empty()) return std::nullopt;
    const int id = Random::Game().Pick(ids);
    // Removes the id in all its places, so a later draw from this pool cannot give it again.
    std::erase(ids, id);
    return id;
}

const std::vector<ChestManager::RewardChest>& ChestManager::GenerateChestReward(ChestType type, int stadiumIndex,
                                                                                std::string_view teamId) {
    // Other chest types leave the club as it was, so it still names that of the last team chest.
    if (type == ChestType::Team) currentTeamId = teamId;
    currentRewards.clear();
    if (Profile().tutorialDone) {
        const ChestData::ChestInfo& chest = GameInfo().chestData->Get(type, stadiumIndex);
        GenerateGoldRewards(chest.gold);
        GenerateGemsRewards(chest.gems);
        GenerateItemsReward(chest.cards, type == ChestType::Team ? currentTeamId : "", type != ChestType::PowerUp);
    } else {
        GenerateItemsTutorial();
    }
    // One save after all the credits, since neither CardPlayer::AddCards nor
    // CardsManager::AddTokens saves.
    Profile().Save();
    return currentRewards;
}

void ChestManager::GenerateGoldRewards(const ChestData::Item& gold) {
    if (!gold.hasReward) return;
    const int amount = DrawBetween(gold.min, gold.max);
    currentRewards.emplace_back(ChestRewardType::Gold, amount, CardRarity::Common);
    Profile().SetGold(Profile().gold() + amount);
}

void ChestManager::GenerateGemsRewards(const ChestData::Item& gems) {
    if (!gems.hasReward) return;
    const int amount = DrawBetween(gems.min, gems.max);
    currentRewards.emplace_back(ChestRewardType::Gems, amount, CardRarity::Common);
    Profile().SetGems(Profile().gems() + amount);
}

void ChestManager::GenerateItemsReward(const ChestData::CardsItem& cards, std::string_view teamId, bool isPlayer) {
    FillCardPools(teamId);
    powerUpPool_.ids = GameInfo().powerUpManager->GetPowerUpsIds();
    for (const CardRarity rarity : Structs::kRarities) GenerateRewards(cards.Of(rarity), rarity, isPlayer);
    // Extras wait until each rarity has its regular lines. They draw from what is left in the
    // pools and so bring another footballer.
    for (const CardRarity rarity : Structs::kRarities) CheckExtraRewards(cards.Of(rarity), rarity, isPlayer);
}

void ChestManager::FillCardPools(std::string_view teamId) {
    for (const CardRarity rarity : Structs::kRarities) {
        cardPools_[ToIndex(rarity)].ids = GameInfo().kolbrixData->GetCardsIdsByRarity(rarity, teamId, false);
    }
}

void ChestManager::GenerateRewards(const ChestData::CardAmount& cardAmount, CardRarity rarity, bool isCard) {
    if (cardAmount.amount <= 0) return;
    // No more slots than cards, which keeps the share at 1 or more. As the jitter is at most a
    // fifth of the share, each line gets at least one card and the loop ends.
    const int slots = DrawBetween(cardAmount.slotMin, std::min(cardAmount.amount, cardAmount.slotMax));
    if (slots <= 0) return;
    const int share = cardAmount.amount / slots;
    const int jitter = share / kJitterDivisor;
    int left = cardAmount.amount;
    for (int slot = 1; left > 0; ++slot) {
        // For 100 cards in 4 slots the share is 25 and the jitter 5, so draws of 27, 22 and 30
        // leave 21 for the last slot. High draws can use the cards up early: in 10 slots of 10
        // with a jitter of 2, eight lines of 12 leave 4 for the ninth, and there is no tenth.
        const int amount = slot == slots ? left : std::min(left, share + DrawBetween(-jitter, jitter));
        AddLine(amount, rarity, isCard);
        left -= amount;
    }
}

void ChestManager::CheckExtraRewards(const ChestData::CardAmount& cardAmount, CardRarity rarity, bool isCard) {
    // Without the first test, a roll of exactly 0 would pay an extra whose chance is 0.
    if (cardAmount.probExtra > 0 && Random::Game().Value() <= cardAmount.probExtra) {
        AddLine(cardAmount.amountExtra, rarity, isCard);
    }
}

void ChestManager::AddLine(int amount, CardRarity rarity, bool isCard) {
    if (isCard) {
        AddCards(amount, rarity);
    } else {
        AddPowerUps(amount);
    }
}

void ChestManager::AddCards(int amount, CardRarity rarity) {
    // An empty pool gives 0, which must not be a footballer's id: AddCardsToRewards then finds no
    // card and pays tokens instead.
    AddCardsToRewards(cardPools_[ToIndex(rarity)].Draw().value_or(0), amount, rarity);
}

void ChestManager::AddCardsToRewards(int idCard, int amount, CardRarity rarity) {
    CardsManager& cards = *Profile().cardsManager;
    if (CardPlayer* card = cards.GetPlayerCard(idCard)) {
        // AddCards has already put the surplus into the pool, so the line merely records it.
        // Adding it again here would pay it twice.
        currentRewards.emplace_back(idCard, amount, rarity).extraTokens = card->AddCards(amount, rarity);
    } else {
        currentRewards.emplace_back(ChestRewardType::Tokens, amount, rarity);
        cards.AddTokens(rarity, amount);
    }
}

void ChestManager::AddPowerUps(int amount) {
    // Once every power-up has its line, the last of them takes the rest.
    if (const std::optional<int> id = powerUpPool_.Draw())
        currentRewards.emplace_back(ChestRewardType::PowerUps, *id, 0);
    RewardChest& line = currentRewards.back();
    line.amountReward += amount;
    // The id serves as a position in the list, so power-up ids must count up from 0 in list order.
    At(Profile().cardsManager->listPowerUpsCards, line.idCard).AddCards(amount);
}

// Two common footballers of the favourite club, one of them with tokens to spare. The footballer who played the
// tutorial is not owned yet, so when they are such a one they come first.
void ChestManager::GenerateItemsTutorial() {
    PlayerManager& profile = Profile();
    GenerateGoldRewards({.hasReward = true, .min = kTutorialGold, .max = kTutorialGold});
    FillCardPools(profile.playerTeam());

    const int toUnlock = GameInfo().economySettings->GetUpgradeCards(0, CardRarity::Common);
    const int toUpgrade = GameInfo().economySettings->GetUpgradeCards(1, CardRarity::Common);
    const int reference = profile.selectedPlayer() > 0 ? profile.selectedPlayer() : 1;
    // Taking the footballer out of the pool shows whether they are a common one of this club, and
    // also keeps the draw below from giving them a second time.
    if (std::erase(cardPools_[ToIndex(CardRarity::Common)].ids, reference) > 0) {
        AddCardsToRewards(reference, toUpgrade, CardRarity::Common);
        AddCards(toUnlock, CardRarity::Common);
    } else {
        AddCards(toUnlock, CardRarity::Common);
        // If both cards are new and the amounts are 2 and 4, the first footballer gets 2 and
        // unlocks. This one gets 6, of which 2 unlock the card and 4 go to the pool.
        AddCards(toUnlock + toUpgrade, CardRarity::Common);
    }
    // Reads the last line, so the order of the two card lines decides which footballer is
    // remembered.
    profile.tutorialUpgradePlayer = GameInfo().kolbrixData->GetTeamAndPlayerIndex(currentRewards.back().idCard).second;
}

int ChestManager::GetIdCardByRarity(CardRarity rarity) {
    // A value with no name would index past the pools, so it counts as Legendary.
    if (NameOf(rarity).empty()) rarity = CardRarity::Legendary;
    if (const std::optional<int> id = cardPools_[ToIndex(rarity)].Draw()) return *id;

    Pool league{GameInfo().kolbrixData->GetCardsIdsByRarity(rarity, "", false)};
    Pool unseen = league;
    for (const RewardChest& line : currentRewards) {
        // Other lines are passed over because their idCard is a power-up's id or just 0, and could
        // strike out a footballer by mistake.
        if (line.rewardType == ChestRewardType::Card) std::erase(unseen.ids, line.idCard);
    }
    // This pool is built anew on each call, so its draw is not remembered until GetVideoCard adds
    // the line. Before that, a second call may answer the same footballer.
    return (unseen.ids.empty() ? league : unseen).Draw().value_or(0);
}

ChestManager::RewardChest ChestManager::GetVideoCard(const RewardChest& reward) {
    AddCardsToRewards(reward.idCard, reward.amountReward, reward.cardRarity);
    // Returns a copy, which stays valid when currentRewards grows. It may be a tokens line if the
    // id has no card.
    return currentRewards.back();
}

}  // namespace kolbrix
