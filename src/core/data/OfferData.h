/*
 * Groups the offers into one tree of plain values: a single member for each fixed offer and a list
 * for the character offers, which are looked up by type. Numbers start at zero, so a default-made
 * offer carries no rewards and no duration.
 */
#pragma once

#include <string>
#include <vector>

#include "core/data/NamesConfiguration.h"
#include "core/data/Structs.h"
#include "engine/base/Math.h"

namespace kolbrix {

/// What the special offers hold and how many seconds they last, from `data/offers.json`. `GameInfoManager` owns it.
struct OfferData {
    // Also serves as the welcome offer, so a field added here appears in both.
    struct OfferExpress {
        float discount = 0;  ///< A fraction of the old price.
        int goldReward = 0;
        int gemsReward = 0;
        Structs::ChestType chestType{};
        int chestsReward = 0;
        int seconds = 0;

        void Fields(Record& record);
    };

    using OfferWelcome = OfferExpress;

    // Carries neither a discount nor a duration, unlike the express offer.
    struct OfferLegendary {
        int goldReward = 0;
        int gemsReward = 0;
        Structs::ChestType chestType{};
        int chestsReward = 0;

        void Fields(Record& record);
    };

    // Holds two kinds of chest, each with its own count: `chestsReward1` goes with `chestType1`,
    // `chestsReward2` with `chestType2`.
    struct OfferWeekend {
        float discount = 0;
        int gemsReward = 0;
        Structs::ChestType chestType1{};
        int chestsReward1 = 0;
        Structs::ChestType chestType2{};
        int chestsReward2 = 0;
        int seconds = 0;

        void Fields(Record& record);
    };

    struct OfferTeam {
        int gemsReward = 0;

        void Fields(Record& record);
    };

    // `offerCharacterType` is the key of the look-up, so it should be unique within the list.
    struct OfferCharacter {
        std::string offerName;
        Structs::OfferCharacterTypes offerCharacterType{};
        std::string characterIcon;  ///< A sprite's name.
        TeamNamesConfiguration team;
        PlayerNamesConfiguration player;
        Structs::ChestType chestType{};
        int chestsReward = 0;
        int seconds = 0;
        Color gradientBack;
        Color gradientBase;
        Color gradientMiddle;
        Color gradientCircle;

        void Fields(Record& record);
    };

    OfferExpress offerExpress;
    OfferWelcome offerWelcome;
    OfferLegendary offerLegendary;
    OfferWeekend offerWeekend;
    OfferTeam offerTeam;
    std::vector<OfferCharacter> offerCharacters;

    /// Null when there is none.
    const OfferCharacter* GetOfferCharacter(Structs::OfferCharacterTypes offerCharacterType) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
