/*
 * Turns a roll into a rival's rarity, looks a stadium up in the tour and names the members that a
 * Record carries for each settings type.
 */
#include "core/data/StadiumsSettings.h"

#include "core/Lists.h"
#include "core/data/Field.h"

namespace kolbrix {

using Structs::CardRarity;

CardRarity StadiumsSettings::StadiumIndex::RivalRarity(float roll) const {
    for (const CardRarity rarity : {CardRarity::Common, CardRarity::Rare, CardRarity::Epic}) {
        if (roll <= rivalRarities.at(ToIndex(rarity))) return rarity;
    }
    return CardRarity::Legendary;
}

const StadiumsSettings::StadiumIndex* StadiumsSettings::GetTourIndex(Structs::Stadiums stadium) const {
    return FindBy(stadiums, &StadiumIndex::stadium, stadium);
}

void StadiumsSettings::Sign::Fields(Record& record) {
    FIELD(y);
    FIELD(width);
    FIELD(size);
    FIELD(color);
}

void StadiumsSettings::StadiumIndex::Fields(Record& record) {
    FIELD(stadium);
    FIELD(unlockCups);
    FIELD(winCups);
    FIELD(loseCups);
    FIELD(winGold);
    FIELD(rivalRarities);
    FIELD(sign);
}

void StadiumsSettings::Fields(Record& record) {
    FIELD(stadiums);
}

}  // namespace kolbrix
