#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/NamesConfiguration.h"
#include "core/data/Structs.h"
#include "engine/base/Math.h"

namespace kolbrix {

/// The tuning of the match and the game's colours, from `data/game-settings.json`. `GameInfoManager` owns it.
struct GameSettings {
    /// Keys of outside services, by platform. The local stand-ins need none.
    struct IdsSettings {
        std::string analyticsKeyAndroid;
        std::string analyticsKeyIos;
        std::string analyticsAppIdAndroid;
        std::string analyticsAppIdIos;
        std::string attributionKeyAndroid;
        std::string attributionKeyIos;

        void Fields(Record& record);
    };

    /// The version of the roster. Change it whenever first-division cards are added, moved or removed: saves made with
    /// another go through the season change.
    struct VersionSettings {
        int season = 2021;
        int round = 1;

        void Fields(Record& record);
    };

    struct TutorialPlayer {
        TeamNamesConfiguration team;
        PlayerNamesConfiguration player;

        void Fields(Record& record);
    };

    /// For each club, the footballer who stands for it in the tutorial, on either side of the pitch.
    struct TutorialSettings {
        std::vector<TutorialPlayer> tutorialPlayers;

        /// Null when the club has none.
        const TutorialPlayer* Find(std::string_view teamId) const;
        void Fields(Record& record);
    };

    struct MatchSettings {
        float time = 90;
        float timeGoalKeep = 5;
        float timeAlertGoalKeep = 3;
        float distanceGoalKeep = 3;
        float timeFreezePlayer = 3;

        void Fields(Record& record);
    };

    struct PhysicSettings {
        float expelPlayerFactor = 7.5F;
        float expelBallFactor = 15;
        float minExpelSpeed = 1;
        float maxExpelSpeed = 3;
        float minSpeedTrail = 10;
        float maxSpeedCatchBall = 0;
        float maxGravityJump = 10;
        float recoverGravityTime = 0.75F;
        float heightHeadShot = 0.6F;
        float lowShotDirectionY = -1.75F;

        // What a stat of 0 and a stat of 100 are worth.
        float minSpeed = 1.5F;
        float maxSpeed = 3;
        float minJump = 300;
        float maxJump = 700;
        float minSize = 0.75F;
        float maxSize = 1.15F;
        float minHighShot = 5;
        float maxHighShot = 10;
        float minLowShot = 2.5F;
        float maxLowShot = 5;
        float minBallGravityHighShot = 0;
        float maxBallGravityHighShot = 0.75F;

        float ballTimeGravityHighShot = 0.25F;
        float highShotYForce = 1;
        float maxHeightDropBall = 1.2F;
        float maxDistanceDropBallPlayers = 0.6F;
        float startHeighDropBall = 2.5F;
        float forceDropBall = 2.5F;
        float forceUpYDropBall = 2;
        float forceDownYDropBall = -1;

        void Fields(Record& record);
    };

    /// The computer rival.
    struct IASettings {
        // Reaction times, in seconds.
        float humanDelayLeftMin = 0;
        float humanDelayLeftMax = 0.1F;
        float humanDelayRightMin = 0.1F;
        float humanDelayRightMax = 0.5F;
        float humanDelayPowerUps = 0.5F;
        float optimalCheckDelay = 0.2F;
        float goalAlertCheckDelay = 0.5F;
        float changeStrategyDelay = 4;
        float changeStrategyDelayVariation = 3;
        float changeStrategyPowerUpsDelay = 4;
        float changeStrategyPowerUpsDelayVariation = 3;
        float minDelayBetweenPowerUps = 10;

        // Positioning, in world units.
        float distancePrepareHitAgressive = 0.7F;
        float offsetPrepareHit = 0.2F;
        float minDistanceBackJumpXDefense = 1;
        float maxDistanceBackJumpXDefense = 0;
        float minDistanceFrontJumpXDefense = 0;
        float maxDistanceFrontJumpXDefense = 1;
        float maxBallHeightJumpBack = 0.5F;
        float minBallHeightJumpDefense = 1.1F;
        float maxBallHeightJumpDefense = 1.75F;
        float downGoalDefenseMinPos = 0.5F;
        float downGoalDefenseMaxPos = 2;
        float maxDistanceOptimalAgressivePosition = 3;
        float minDistanceOptimalAgressivePosition = 1.5F;

        // Chances at the lowest and the highest difficulty.
        float minProbJumpBehind = 0;
        float maxProbJumpBehind = 1;
        float minProbJumpDefense = 0;
        float maxProbJumpDefense = 1;
        float minProbJumpLowShot = 0;
        float maxProbJumpLowShot = 1;
        float minProbPowerUp = 0;
        float maxProbPowerUp = 1;

        // The difficulty's bands, and how it adapts within a match and after one.
        float easyIA = 0;
        float normalIA = 0;
        float hardIA = 0;
        float extremeIA = 0;
        float difficultyVariation = 0;
        float maxDifficultyVariation = 0;
        float winDifficultyVariation = 0.1F;
        float loseDifficultyVariation = 0.15F;

        void Fields(Record& record);
    };

    /// The star offers in rotation, by favourite club.
    struct OfferSettings {
        std::vector<Structs::OfferCharacterTypes> rmaOffers;
        std::vector<Structs::OfferCharacterTypes> barOffers;
        std::vector<Structs::OfferCharacterTypes> atmOffers;
        std::vector<Structs::OfferCharacterTypes> otherTeamsOffers;

        const std::vector<Structs::OfferCharacterTypes>& OffersFor(std::string_view teamId) const;
        void Fields(Record& record);
    };

    struct ColorSettings {
        Color commonColor;
        Color rareColor;
        Color epicColor;
        Color legendaryColor;
        Color greenColor;
        Color redColor;
        Color claimedColor;
        Color lockedColor;
        Color canClaimColor;

        Color lowStats;
        Color normalStats;
        Color highStats;
        Color topStats;
        Color lowStatsBig;
        Color normalStatsBig;
        Color highStatsBig;

        Color goalsChest1;
        Color goalsChest2;
        Color goalsChest3;
        Color goalsChestCompleted;

        Color skinWhite;
        Color skinBlack;
        Color skinBrown;
        Color skinRed;
        Color hairBlack;
        Color hairBlonde;
        Color hairBlondeDark;
        Color hairBlondeDark2;
        Color hairBlue;
        Color hairBrown;
        Color hairGreen;
        Color hairGrey;
        Color hairRed;
        Color eyesBlack;
        Color eyesBlue;
        Color eyesBrown;
        Color eyesGreen;

        Color derbyFill;
        Color derbyEmpty;

        // The five layers behind a footballer's card, by rarity.
        Color bigBackIconCommon;
        Color backIconCommon;
        Color beatIconCommon;
        Color topIconCommon;
        Color shineIconCommon;
        Color bigBackIconRare;
        Color backIconRare;
        Color beatIconRare;
        Color topIconRare;
        Color shineIconRare;
        Color bigBackIconEpic;
        Color backIconEpic;
        Color beatIconEpic;
        Color topIconEpic;
        Color shineIconEpic;
        Color bigBackIconLegendary;
        Color backIconLegendary;
        Color beatIconLegendary;
        Color topIconLegendary;
        Color shineIconLegendary;

        Color Of(Structs::CardRarity rarity) const;
        // White for a number that is no value of the enumeration.
        Color Of(Structs::SkinTypes skin) const;
        Color Of(Structs::HairColorTypes hair) const;
        Color Of(Structs::EyesColorTypes eyes) const;
        /// In the order big back, back, beat, top, shine.
        std::array<Color, 5> IconLayers(Structs::CardRarity rarity) const;
        void Fields(Record& record);
    };

    IdsSettings idsSettings;
    VersionSettings versionSettings;
    TutorialSettings tutorialSettings;
    MatchSettings matchSettings;
    PhysicSettings physicSettings;
    IASettings iaSettings;
    OfferSettings offerSettings;
    ColorSettings colorSettings;

    /// The colour of a stat's value, on a card and in large print.
    Color GetColor(int val) const;
    Color GetColorBig(int val) const;
    void Fields(Record& record);
};

}  // namespace kolbrix
