#pragma once

#include <vector>

#include "core/profile/CardPlayer.h"
#include "engine/scene/Component.h"
#include "shop/powerups/CardPowerUp.h"

namespace kolbrix {

/// The player's cards, tokens and power-ups; part of the profile. Loading a profile replaces the cards, so keep a
/// card's id rather than a pointer to it.
class CardsManager : public Component {
public:
    std::vector<int> playerTokens;  ///< By rarity.
    CardPlayer customPlayerCard;
    /// One for each first-division footballer, in roster order.
    std::vector<CardPlayer> listPlayerCards;
    /// By power-up.
    std::vector<CardPowerUp> listPowerUpsCards;

    /// A new player's inventory.
    void SetDefaultData();

    /// -1 gives the custom footballer's card. Null when there is none.
    CardPlayer* GetPlayerCard(int idCard);
    /// Any card at all while none is owned.
    CardPlayer& GetRandomPlayerOwned();
    /// Whether any cards were received for the footballer at this position of the list.
    bool HasCards(Structs::CardType cardType, int index) const;
    int GetUnlockedCards() const;
    int GetTotalCards() const;
    /// The club's footballers above common rarity that are not owned yet.
    std::vector<int> GetGoodPlayersLocked(std::string_view idTeam);

    /// Null when there is none.
    CardPowerUp* GetPowerUp(int idCard);
    void PowerUpUsed(int index);

    int Tokens(Structs::CardRarity rarity) const { return playerTokens.at(ToIndex(rarity)); }
    /// Negative to spend, without a bound. Does not save.
    void AddTokens(Structs::CardRarity rarity, int amount);

protected:
    void OnEnable() override;
};

}  // namespace kolbrix
