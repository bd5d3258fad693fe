// The enumerations that the whole game shares. Saves store their numbers and analytics their names, so values are
// only ever added, and at the end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace kolbrix {

template <NamedEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// For the lists that are kept in the order of an enumeration.
template <NamedEnum E>
constexpr std::size_t ToIndex(E value) {
    return static_cast<std::size_t>(value);
}

/// The card id of the footballer that the player designs.
inline constexpr int kCustomPlayerId = -1;

namespace Structs {

inline constexpr std::string_view TagPlayer = "Player";
inline constexpr std::string_view TagGround = "Ground";
inline constexpr std::string_view TagBall = "Ball";
inline constexpr std::string_view TagStick = "Stick";

// The match and its tutorial.
KOLBRIX_ENUM(TutorialPhases, Init, SelectTeam, MatchMaking, StartMatch, ShowMovementRight, ShowMovementLeft,
             ShowHighShot, GoalHighShot, ShowLowShot, DoLowShot, GoalLowShot, IAHighShot, StopGoalWall, UseGoalWall,
             Start30SGame, Play30SGame, Show30SGameover, Wait30SShowGoHome, Show30SGoHome, Wait30SGoHome, ShowGoCareer,
             WaitGoCareer, ShowOpenChest, WaitShowChest, PushBringCard, FinishOpenChest, ShowCloseCareer, Finish)
/// P1 is the user.
KOLBRIX_ENUM(GAME_RESULT, WIN_P1, TIE, WIN_P2)
KOLBRIX_ENUM(GAME_STATE, PREPARATION, PLAYING, GOAL, FINISH)
KOLBRIX_ENUM(PowerUpTypes, GoalWall, GiantBall, GiantPlayer, SmallRival, SuperShot)
KOLBRIX_ENUM(IA_STATE, None, Attack, Defend)
KOLBRIX_ENUM(Stadiums, Stadium_01, Stadium_02, Stadium_03, Stadium_04, Stadium_05)

// Cards, chests and rewards.
KOLBRIX_ENUM(CardType, Player, PowerUp)
KOLBRIX_ENUM(CardRarity, Common, Rare, Epic, Legendary)
KOLBRIX_ENUM(ChestType, Free, Players, Legendary, Team, PowerUp, Videos, Goals1, Goals2, Goals3)
KOLBRIX_ENUM(ChestRewardType, Gold, Gems, Card, Tokens, PowerUps)
KOLBRIX_ENUM(ChestOpenState, Close, Opening, ShowingCard, Waiting, FinishShowingCard, FinishChest, FinishResume)
KOLBRIX_ENUM(RewardType, Gold, Gems, CommonTokens, RareTokens, EpicTokens, LegendaryTokens, FreeChest, PlayersChest,
             LegendaryChest, TeamChest, PowerUpChest, VideosChest, Accesory, Player, PowerUp, Stadium, PowerUpSlot)
KOLBRIX_ENUM(GoalsChestState, GoalsChest1, GoalsChest2, GoalsChest3)
KOLBRIX_ENUM(QuestDifficulty, Easy, Medium, Hard)
KOLBRIX_ENUM(QuestType, PlayMatch, WinMatch, OpenChest, WatchVideos, PlayPlayerTeamMatch, UsePowerUps, Goals,
             WinPlayerTeamMatch, SpendGems, BigRewardQuest)
KOLBRIX_ENUM(EventTypes, ChainChallenge, KingOfTheHill)
/// `ReciclableEvent` is the one that comes back every week.
KOLBRIX_ENUM(EventNames, GrandDerby, ReciclableEvent, SpecialDecember)

// Menus and offers.
KOLBRIX_ENUM(AtlasTypes, UI)
KOLBRIX_ENUM(ResourcesAnimated, CoinsBurst, GemsBurst, CupBurst, BallBurst, PlayerBurst, GoalBurst)
KOLBRIX_ENUM(PopUpTurn, SpecialOffer, TeamOffer, Videos0, ExpressOffer, WelcomeOffer, Videos1, LegendaryOffer, Videos2)
KOLBRIX_ENUM(OfferTypes, ExpressPack, WelcomePack, CharacterPack, LegendaryPack, TeamPack)
KOLBRIX_ENUM(OfferCharacterTypes, OfferStar0, OfferStar1, OfferStar2, OfferStar3, OfferStar4, OfferStar5, OfferStar6,
             OfferStar7)
KOLBRIX_ENUM(RateUsStates, NotShown, LikeGameShown, RewardShown, RateUsLater, RateUsCompleted)

// The league.
KOLBRIX_ENUM(DivisionTypes, Gold, Silver)
KOLBRIX_ENUM(GenderType, Male, Female)
/// Goalkeeper, defender, midfielder, forward.
KOLBRIX_ENUM(PlayerDemarcation, por, def, med, del)

// The wardrobe. Whatever its name, the variant with value v is drawn by the part with the code v + 1.
KOLBRIX_ENUM(ItemTypes, SkinColor, HairColor, Hair, Head, EyesColor, Eyes, Nose, Mouth, Beard, Shoes, Glasses, Hat)
KOLBRIX_ENUM(SkinTypes, White, Red, Brown, Black)
KOLBRIX_ENUM(HairColorTypes, Red, Grey, Green, Black, Brown, Blue, BlondeDark2, BlondeDark, Blonde)
KOLBRIX_ENUM(EyesColorTypes, Black, Blue, Brown, Green)
KOLBRIX_ENUM(HairTypes, Hair_0, Hair_1, Hair_2, Hair_3, Hair_4, Hair_5, Hair_6, Hair_7, Hair_8, Hair_9, Hair_10,
             Hair_11, Hair_12, Hair_13, Hair_14, Hair_15, Hair_16, Hair_17, Hair_18, Hair_19, Hair_20, Hair_21, Hair_22,
             Hair_23, Hair_24)
KOLBRIX_ENUM(HeadTypes, Head_1, Head_2, Head_3, Head_4, Head_5, Head_6, Head_7)
KOLBRIX_ENUM(EyesTypes, Eye_1, Eye_2, Eye_3, Eye_4, Eye_5, Eye_6, Eye_7, Eye_8, Eye_9, Eye_10, Eye_11, Eye_12, Eye_13,
             Eye_14)
KOLBRIX_ENUM(NoseTypes, Nose_1, Nose_2, Nose_3, Nose_4, Nose_5, Nose_6, Nose_7, Nose_8, Nose_9, Nose_10, Nose_11,
             Nose_12, Nose_13, Nose_14, Nose_15, Nose_16)
KOLBRIX_ENUM(MouthTypes, Mouth_1, Mouth_2, Mouth_3, Mouth_4, Mouth_5, Mouth_6, Mouth_7, Mouth_8, Mouth_9, Mouth_10,
             Mouth_11, Mouth_12, Mouth_13, Mouth_14)
KOLBRIX_ENUM(BeardTypes, Beard_0, Beard_1, Beard_2, Beard_3, Beard_4, Beard_5, Beard_6, Beard_7, Beard_8, Beard_9,
             Beard_10)
KOLBRIX_ENUM(ShoesTypes, Foot_1, Foot_2, Foot_3, Foot_4, Foot_5, Foot_6, Foot_7, Foot_8, Foot_9, Foot_10, Foot_11,
             Foot_12, Foot_13, Foot_14, Foot_15, Foot_16, Foot_17, Foot_18, Foot_19, Foot_20, Foot_21, Foot_22)
KOLBRIX_ENUM(GlassesTypes, Glasses_0, Glasses_1, Glasses_2, Glasses_3, Glasses_4, Glasses_5, Glasses_6, Glasses_7,
             Glasses_8, Glasses_9, Glasses_10, Glasses_11, Glasses_12, Glasses_13)
KOLBRIX_ENUM(HatTypes, Hat_0, Hat_1, Hat_2, Hat_3, Hat_4, Hat_5, Hat_6, Hat_7, Hat_8, Hat_9, Hat_10, Hat_11, Hat_12,
             Hat_13)

/// The store's product ids of the gem packs, smallest first.
namespace GemPacks {
inline constexpr std::string_view handFullOfGems = "gems_1";
inline constexpr std::string_view boxOfGems = "gems_2";
inline constexpr std::string_view bagOfGems = "gems_3";
inline constexpr std::string_view gemCase = "gems_4";
inline constexpr std::string_view safeBox = "gems_5";
inline constexpr std::string_view mountainOfGems = "gems_6";
}  // namespace GemPacks

inline constexpr CardRarity kRarities[] = {CardRarity::Common, CardRarity::Rare, CardRarity::Epic,
                                           CardRarity::Legendary};

/// The chest that a reward opens; none for the other rewards.
std::optional<ChestType> ChestOf(RewardType reward);
/// The token pool that a reward fills; none for the other rewards.
std::optional<CardRarity> TokenRarityOf(RewardType reward);

/// How many variants the wardrobe has of a kind.
int VariantCount(ItemTypes kind);
/// The three-digit part code of a variant: "001" for 0, and "000" for -1, which is none.
std::string PartCode(int variant);
/// The other way round; none for a text that is no whole number.
std::optional<int> VariantOf(std::string_view partCode);

}  // namespace Structs
}  // namespace kolbrix
