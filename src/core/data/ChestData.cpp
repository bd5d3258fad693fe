/*
 * Maps the chest tables to a Record, and looks up a chest by its kind and stadium or a card amount
 * by its rarity.
 */
#include "core/data/ChestData.h"

#include "core/Lists.h"
#include "core/data/Field.h"

namespace kolbrix {

const ChestData::CardAmount& ChestData::CardsItem::Of(Structs::CardRarity rarity) const {
    switch (rarity) {
        case Structs::CardRarity::Common: return commons;
        case Structs::CardRarity::Rare: return rares;
        case Structs::CardRarity::Epic: return epics;
        // Legendary lands here, and so would a value outside the four rarities.
        default: return legendaries;
    }
}

const ChestData::ChestInfo& ChestData::Get(Structs::ChestType type, int stadiumIndex) const {
    // The call to at throws std::out_of_range when the type has no row in chests.
    return At(chests.at(ToIndex(type)).stadiums, stadiumIndex);
}

void ChestData::Item::Fields(Record& record) {
    // Set before the FIELD lines, so an entry that gives only min and max still counts as a
    // reward.
    if (record.IsReading()) hasReward = true;
    FIELD(hasReward);
    FIELD(min);
    FIELD(max);
}

void ChestData::CardAmount::Fields(Record& record) {
    FIELD(amount);
    FIELD(slotMin);
    FIELD(slotMax);
    FIELD(amountExtra);
    FIELD(probExtra);
}

void ChestData::CardsItem::Fields(Record& record) {
    FIELD(commons);
    FIELD(rares);
    FIELD(epics);
    FIELD(legendaries);
}

void ChestData::ChestInfo::Fields(Record& record) {
    FIELD(costType);
    FIELD(price_shop);
    FIELD(gold);
    FIELD(gems);
    FIELD(cards);
}

void ChestData::Chest::Fields(Record& record) {
    FIELD(name);
    FIELD(stadiums);
}

void ChestData::Fields(Record& record) {
    FIELD(chests);
}

}  // namespace kolbrix
