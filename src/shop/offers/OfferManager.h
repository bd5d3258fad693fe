#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Record;

/// Moves the special offers' dates on: once at the start, and when one is bought. It lasts the whole run.
class OfferManager : public Singleton<OfferManager> {
public:
    /// One line of a pack's contents.
    struct RewardOffer {
        Structs::RewardType rewardType{};
        int reward = 0;  ///< An amount, or a number of chests.

        void Fields(Record& record);
    };

    /// Takes the offer off sale or draws the next one, saves, and casts the profile's `offersChanged`.
    static void OfferBought(Structs::OfferTypes offerType);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ExpireOffers();
};

}  // namespace kolbrix
