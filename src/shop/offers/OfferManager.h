#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Record;

/// Knows which special offers are on sale, and moves their dates on. It lasts the whole run.
class OfferManager : public Singleton<OfferManager> {
public:
    /// One line of a pack's contents.
    struct RewardOffer {
        Structs::RewardType rewardType{};
        int reward = 0;  ///< An amount, or a number of chests.

        void Fields(Record& record);
    };

    static bool IsOnSale(Structs::OfferTypes offerType);
    /// Starts the successors of the express offer and of the star's, if their time is over.
    static void ExpireOffers();
    /// Takes the offer off sale or draws the next one, saves, and casts the profile's `offersChanged`.
    static void OfferBought(Structs::OfferTypes offerType);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine ExpireAtStart();
};

}  // namespace kolbrix
