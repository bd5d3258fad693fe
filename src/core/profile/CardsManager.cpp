/*
 * Holds the inventory of a profile: a card for each first-division footballer, the custom
 * footballer's card, the power-ups and a token pool for each rarity. SetDefaultData fills the
 * lists from the game data, and the other methods search or change them in place. Token changes go
 * through AddTokens, which tells listeners and analytics the new total, while a used power-up
 * arrives as an event.
 */
#include "core/profile/CardsManager.h"

#include <array>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/data/PowerUpManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

constexpr int kStartingGoalWalls = 6;

struct TokenCounter {
    void (*cast)(int);
    INT_PARAMS balance;
};

// Rows follow the order of CardRarity, because AddTokens picks one by ToIndex. A row out of place
// would announce one rarity's total as another's.
constexpr std::array<TokenCounter, 4> kTokenCounters{{
    {&EventsManager::CastChangeCommonTokens, INT_PARAMS::balance_token_common},
    {&EventsManager::CastChangeRareTokens, INT_PARAMS::balance_token_rare},
    {&EventsManager::CastChangeEpicTokens, INT_PARAMS::balance_token_epic},
    {&EventsManager::CastChangeLegendaryTokens, INT_PARAMS::balance_token_legendary},
}};

}  // namespace

void CardsManager::OnEnable() {
    Listen(EventsManager::OnUsePowerUp, &CardsManager::PowerUpUsed);
}

void CardsManager::SetDefaultData() {
    // One zero for each rarity. Tokens and AddTokens use at(), which throws if the list is
    // shorter.
    playerTokens.assign(std::size(Structs::kRarities), 0);

    customPlayerCard = CardPlayer(0);
    // Starts owned and at level 1, so it skips the unlock in AddCards. It stays outside
    // listPlayerCards and is left out of the card counts.
    customPlayerCard.level = 1;
    customPlayerCard.owned = true;
    customPlayerCard.hasSeen = true;

    listPlayerCards.clear();
    for (const TeamInfo* team : GameInfo().kolbrixData->FirstDivision()) {
        for (const PlayerInfo& player : team->Players) listPlayerCards.emplace_back(player.ID);
    }

    listPowerUpsCards.clear();
    for (const int id : GameInfo().powerUpManager->GetPowerUpsIds()) listPowerUpsCards.emplace_back(id);
    // The starting stock goes to whichever power-up comes first, so the game data must list at
    // least one.
    listPowerUpsCards.front().amount = kStartingGoalWalls;
}

CardPlayer* CardsManager::GetPlayerCard(int idCard) {
    return idCard == kCustomPlayerId ? &customPlayerCard : FindBy(listPlayerCards, &CardPlayer::idCard, idCard);
}

CardPlayer& CardsManager::GetRandomPlayerOwned() {
    std::vector<CardPlayer*> owned;
    for (CardPlayer& card : listPlayerCards) {
        if (card.owned) owned.push_back(&card);
    }
    // Picks among pointers, so the caller gets the card in the list itself and not a copy. The
    // reference holds until the list is refilled.
    return owned.empty() ? Random::Game().Pick(listPlayerCards) : *Random::Game().Pick(owned);
}

bool CardsManager::HasCards(Structs::CardType cardType, int index) const {
    // Tokens on a card are never spent, as upgrades draw on the pool, so this stays true after the
    // first card. Power-up cards answer false.
    return cardType == Structs::CardType::Player && At(listPlayerCards, index).tokens > 0;
}

int CardsManager::GetUnlockedCards() const {
    return static_cast<int>(std::ranges::count_if(listPlayerCards, &CardPlayer::owned));
}

int CardsManager::GetTotalCards() const {
    return Count(listPlayerCards);
}

std::vector<int> CardsManager::GetGoodPlayersLocked(std::string_view idTeam) {
    std::vector<int> ids = GameInfo().kolbrixData->GetGoodPlayers(idTeam);
    // A relegated club's footballers have no cards, so there is nothing of theirs to unlock.
    std::erase_if(ids, [this](int id) {
        const CardPlayer* card = GetPlayerCard(id);
        return !card || card->owned;
    });
    return ids;
}

CardPowerUp* CardsManager::GetPowerUp(int idCard) {
    return FindBy(listPowerUpsCards, &CardPowerUp::idCard, idCard);
}

void CardsManager::PowerUpUsed(int index) {
    // The index is a position in the list, whereas GetPowerUp searches by id.
    At(listPowerUpsCards, index).AddCards(-1);
    Profile().Save();
}

void CardsManager::AddTokens(Structs::CardRarity rarity, int amount) {
    // Keeps the new total, not the change: a pool of 30 with an amount of -10 announces 20.
    const int tokens = playerTokens.at(ToIndex(rarity)) += amount;
    const TokenCounter& counter = kTokenCounters.at(ToIndex(rarity));
    counter.cast(tokens);
    SetAnalytics(counter.balance, tokens);
}

}  // namespace kolbrix
