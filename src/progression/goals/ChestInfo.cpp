/*
 * Fills the card from the chest data for a kind of chest and the player's current stadium.
 * Anything the chest does not hold is hidden, so the same card can be set up again for another
 * kind.
 */
#include "progression/goals/ChestInfo.h"

#include <fmt/format.h>

#include "core/ResourcesDirector.h"
#include "core/data/ChestData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kolbrix {
namespace {

// The label sits inside the icon, so hiding the icon takes the number with it.
void ShowAmount(Node& icon, Text& label, int amount) {
    icon.SetActive(amount > 0);
    label.SetNumber(amount);
}

}  // namespace

void ChestInfo::Setup(Structs::ChestType chestType) {
    const ChestData::ChestInfo& contents = GameInfo().chestData->Get(chestType, Profile().stadiumIndex());
    chestName->SetKey(fmt::format("Reward_Chest{}", NameOf(chestType)));
    chestBase->sprite = ResourcesDirector::LoadChestBase(chestType);
    chestTop->sprite = ResourcesDirector::LoadChestTop(chestType);
    // A highest amount of 0 means no gold, and the whole counter goes, with its "0-0".
    coinsBack->SetActive(contents.gold.max > 0);
    goldAmount->SetText(fmt::format("{}-{}", contents.gold.min, contents.gold.max));

    // The power-up chest keeps its power-ups where the others keep their common cards.
    const bool holdsPowerUps = chestType == Structs::ChestType::PowerUp;
    const ChestData::CardsItem& cards = contents.cards;
    // The same number goes to one of two icons: a commons amount of 3 shows as 3 power-ups for
    // that chest and as 3 common cards for the others.
    ShowAmount(*powerUpIcon, *powerUpAmount, holdsPowerUps ? cards.commons.amount : 0);
    ShowAmount(*commonIcon, *commonAmount, holdsPowerUps ? 0 : cards.commons.amount);
    ShowAmount(*rareIcon, *rareAmount, cards.rares.amount);
    ShowAmount(*epicIcon, *epicAmount, cards.epics.amount);
    ShowAmount(*legendaryIcon, *legendaryAmount, cards.legendaries.amount);
    // Comes last, so the card appears with its contents in place.
    SetActive(true);
}

}  // namespace kolbrix
