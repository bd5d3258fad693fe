/*
 * Writes a rich, fixed state straight into the profile that is already loaded, then fills its
 * cards and wardrobe through their managers. Card values are worked out from the cards' ids, so
 * the same content gives the same profile on each run.
 */
#include "driver/FullProfile.h"

#include "core/Lists.h"
#include "core/data/Content.h"
#include "core/profile/Managers.h"

namespace kolbrix {

void FillProfile() {
    PlayerManager& profile = Profile();
    profile.tutorialDone = true;
    profile.SetPlayerTeam("SEV");
    profile.customPlayer.TeamId = "SEV";
    profile.customPlayer.Name = "Ñandú";
    profile.shopTeamChest = "KES";
    profile.selectedTeam = "BAR";
    profile.SetSelectedPlayer(42);
    profile.SetGold(123456);
    profile.SetGems(7890);
    profile.SetCups(2500);
    profile.SetStadiumIndex(Count(GameInfo().stadiumsSettings->stadiums) - 1);
    profile.SetDifficultyIA(0.65F);
    profile.powerUpsSlots = 5;
    profile.selectedPowerUps = {4, 2, 0, 1, 3};
    // Turns every flag over, so it marks all rewards as claimed only when none was claimed before.
    profile.careerManager->careerRewardsClaimed.flip();

    CardsManager& cards = *profile.cardsManager;
    cards.playerTokens = {4000, 300, 20, 1};
    for (CardPlayer& card : cards.listPlayerCards) {
        // Spreads the cards over levels 1 to 10: id 42 gets level 3, 142 tokens and, being even,
        // counts as seen.
        card.level = 1 + card.idCard % 10;
        card.tokens = 100 + card.idCard;
        card.owned = true;
        card.hasSeen = card.idCard % 2 == 0;
    }
    for (CardPowerUp& stock : cards.listPowerUpsCards) stock.amount = 20 + stock.idCard;

    AccesoryManager& wardrobe = *profile.accesoryManager;
    // Appends to what the player already owns, so filling the same profile twice would list these
    // items twice.
    std::ranges::copy(wardrobe.shopAccesories, std::back_inserter(wardrobe.playerAccesories));
    std::ranges::copy(wardrobe.careerAccesories, std::back_inserter(wardrobe.playerAccesories));
    wardrobe.AddShopAccesories();
    wardrobe.GenerateAccesories();
}

}  // namespace kolbrix
