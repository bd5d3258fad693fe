#include "ui/menu/OwnAvatar.h"

#include "core/avatar/PlayerRender.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"

namespace kolbrix {

void ShowOwnAvatar(PlayerRender& render, const PlayerInfo& player) {
    const bool isCustom = player.ID == kCustomPlayerId;
    render.Setup(player, isCustom ? Profile().glassesIndex + 1 : 0, isCustom ? Profile().hatIndex + 1 : 0);
}

int OwnLevel(const PlayerInfo& player) {
    const CardPlayer* card = Profile().cardsManager->GetPlayerCard(player.ID);
    // A locked card is at level 0 and says so; only a missing one, which no selectable footballer has, reads 1.
    return card ? card->level : 1;
}

}  // namespace kolbrix
