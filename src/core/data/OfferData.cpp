/*
 * Maps the offers to record fields, with the outer `Fields` handing each offer to its own type's
 * `Fields`. The welcome offer goes through `OfferExpress::Fields`, since both share one type.
 */
#include "core/data/OfferData.h"

#include "core/Lists.h"
#include "core/data/Field.h"

namespace kolbrix {

// Gives the first entry of that type, so a second one with the same type is never reached. The
// pointer leads into `offerCharacters` and is lost if that list is changed.
const OfferData::OfferCharacter* OfferData::GetOfferCharacter(Structs::OfferCharacterTypes offerCharacterType) const {
    return FindBy(offerCharacters, &OfferCharacter::offerCharacterType, offerCharacterType);
}

void OfferData::OfferExpress::Fields(Record& record) {
    FIELD(discount);
    FIELD(goldReward);
    FIELD(gemsReward);
    FIELD(chestType);
    FIELD(chestsReward);
    FIELD(seconds);
}

void OfferData::OfferLegendary::Fields(Record& record) {
    FIELD(goldReward);
    FIELD(gemsReward);
    FIELD(chestType);
    FIELD(chestsReward);
}

void OfferData::OfferWeekend::Fields(Record& record) {
    FIELD(discount);
    FIELD(gemsReward);
    FIELD(chestType1);
    FIELD(chestsReward1);
    FIELD(chestType2);
    FIELD(chestsReward2);
    FIELD(seconds);
}

void OfferData::OfferTeam::Fields(Record& record) {
    FIELD(gemsReward);
}

void OfferData::OfferCharacter::Fields(Record& record) {
    FIELD(offerName);
    FIELD(offerCharacterType);
    FIELD(characterIcon);
    // The club is written as a bare id, while `player` is a nested record with its own keys.
    record("team", team.teamID);
    FIELD(player);
    FIELD(chestType);
    FIELD(chestsReward);
    FIELD(seconds);
    FIELD(gradientBack);
    FIELD(gradientBase);
    FIELD(gradientMiddle);
    FIELD(gradientCircle);
}

void OfferData::Fields(Record& record) {
    FIELD(offerExpress);
    FIELD(offerWelcome);
    FIELD(offerLegendary);
    FIELD(offerWeekend);
    FIELD(offerTeam);
    FIELD(offerCharacters);
}

}  // namespace kolbrix
