#include "shop/offers/OfferManager.h"

#include "core/data/Field.h"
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
    if (instance.Get() == this) StartRoutine(ExpireOffers());
}

Routine OfferManager::ExpireOffers() {
    while (!Profile().IsReady()) co_await NextFrame();
    if (Profile().endExpressOffer < DateTime::Now()) Profile().GenerateWelcomeOffer();
    if (Profile().endCharacterOffer < DateTime::Now()) Profile().GenerateCharacterOffer(/*firstTime=*/false);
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
            profile.endCharacterOffer = DateTime::Now();
            profile.Save();
            break;
        case OfferTypes::LegendaryPack:
            profile.nextLegendaryOffer = DateTime::Now().NextMidnight();
            profile.Save();
            break;
        case OfferTypes::TeamPack: profile.GenerateTeamOffer(/*withSave=*/true); break;
    }
    profile.offersChanged.Cast();
}

}  // namespace kolbrix
