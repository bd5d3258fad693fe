/*
 * Tells from the dates and flags in the profile whether an offer is on sale, and moves them on
 * when one runs out or is bought. As the state lives in the profile, a routine at launch waits
 * until that is ready before it expires anything. A purchase changes the profile first and casts
 * `offersChanged` last, so that listeners find the new state.
 */
#include "shop/offers/OfferManager.h"

#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"

namespace kolbrix {

using Structs::OfferTypes;

void OfferManager::RewardOffer::Fields(Record& record) {
    FIELD(rewardType);
    FIELD(reward);
}

void OfferManager::Awake() {
    if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

void OfferManager::Start() {
    // An instance that is not the claimed one starts no routine.
    if (instance.Get() == this) StartRoutine(ExpireAtStart());
}

Routine OfferManager::ExpireAtStart() {
    while (!Profile().IsReady()) co_await NextFrame();
    ExpireOffers();
}

bool OfferManager::IsOnSale(OfferTypes offerType) {
    const PlayerManager& profile = Profile();
    const DateTime now = DateTime::Now();
    switch (offerType) {
        // Turning the clock back does not bring it back.
        case OfferTypes::ExpressPack: return !profile.expressOfferPassed && profile.endExpressOffer > now;
        case OfferTypes::WelcomePack: return profile.expressOfferPassed && profile.endWelcomeOffer > now;
        case OfferTypes::CharacterPack: return !profile.characterOfferBought && profile.endCharacterOffer > now;
        // The other way round from the dates above: this one says when the offer returns, so it
        // must have passed.
        case OfferTypes::LegendaryPack: return profile.nextLegendaryOffer < now;
        case OfferTypes::TeamPack:
            return profile.playerTeamOffer != 0 && GameInfo().kolbrixData->GetPlayer(profile.playerTeamOffer) &&
                   !profile.cardsManager->GetGoodPlayersLocked(profile.playerTeam()).empty();
    }
    return false;
}

void OfferManager::ExpireOffers() {
    // `<=` here and `>` in `IsOnSale` leave no gap: at the very moment of the end the offer is off
    // sale and its successor is due.
    if (Profile().endExpressOffer <= DateTime::Now()) Profile().GenerateWelcomeOffer();
    if (Profile().endCharacterOffer <= DateTime::Now()) Profile().GenerateCharacterOffer(/*firstTime=*/false);
}

void OfferManager::OfferBought(OfferTypes offerType) {
    PlayerManager& profile = Profile();
    switch (offerType) {
        case OfferTypes::ExpressPack: profile.GenerateWelcomeOffer(); break;
        case OfferTypes::WelcomePack:
            profile.endWelcomeOffer = DateTime::Now();
            profile.Save();
            break;
        case OfferTypes::CharacterPack:
            profile.characterOfferBought = true;
            // An end of now lets the next `ExpireOffers` draw another star, and until then the
            // flag keeps this one off sale.
            profile.endCharacterOffer = DateTime::Now();
            profile.Save();
            break;
        case OfferTypes::LegendaryPack:
            // Taken at 15:00, the offer is back once the coming midnight has passed.
            profile.nextLegendaryOffer = DateTime::Now().NextMidnight();
            profile.Save();
            break;
        case OfferTypes::TeamPack: profile.GenerateTeamOffer(/*withSave=*/true); break;
    }
    profile.offersChanged.Cast();
}

}  // namespace kolbrix
