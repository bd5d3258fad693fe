/*
 * Runs the profile through card upgrades, match results, rival choice, counted events and offers,
 * and checks the state each leaves behind. Many tests overwrite the live settings first, so that
 * the expected numbers follow from values visible in the test. Balances carry over from one step
 * to the next within a test, so the order of the calls matters. Where a test restarts, the values
 * read afterwards have come back from the save and not from memory.
 */
#include <set>

#include "core/EventsManager.h"
#include "match/tutorial/TutorialManager.h"
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;
using testing::ElementsAre;

class PlayerManagerTest : public ProfileTest {
protected:
    // Returns a reference into the live settings, so an assignment through it changes what the
    // profile pays and requires from then on.
    static StadiumsSettings::StadiumIndex& Stadium(int index) {
        return At(GameInfo().stadiumsSettings->stadiums, index);
    }
};

TEST_F(PlayerManagerTest, CardsUnlockAFootballerAndTheRestPayForUpgrades) {
    const PlayerInfo& player = *Roster().GetPlayer(42);
    CardPlayer& card = *Cards().GetPlayerCard(42);
    const int toUnlock = GameInfo().economySettings->GetUpgradeCards(0, player.Rarity());
    EXPECT_EQ(card.AddCards(toUnlock - 3, player.Rarity()), 0);
    EXPECT_FALSE(card.owned);
    // The card is 3 short, so of these 8 it keeps 3 and returns 5. Once it is owned the next 7
    // come back whole, and the 5 + 7 = 12 end up in the legendary slot of the shared tokens.
    EXPECT_EQ(card.AddCards(8, player.Rarity()), 5);
    EXPECT_EQ(card.AddCards(7, player.Rarity()), 7);
    EXPECT_EQ(card.level, 1);
    EXPECT_THAT(Cards().playerTokens, ElementsAre(0, 0, 0, 12));

    // With 99 gold and 12 tokens, the first price fails on gold and the second on cards, while a
    // price of nothing is refused too. Paying 90 and 10 leaves 9 gold and 2 tokens. The forced
    // upgrade raises the level from 2 to 3 without taking anything, which the values after the
    // restart confirm.
    Profile().SetGold(99);
    EXPECT_FALSE(card.UpgradeCard(player, {/*gold*/ 100, /*cards*/ 12}, false));
    EXPECT_FALSE(card.UpgradeCard(player, {99, 13}, false));
    EXPECT_FALSE(card.UpgradeCard(player, {0, 0}, false));
    EXPECT_TRUE(card.UpgradeCard(player, {90, 10}, false));
    EXPECT_TRUE(card.UpgradeCard(player, {500, 500}, /*forceUpgrade=*/true));

    Restart();
    EXPECT_EQ(Cards().GetPlayerCard(42)->level, 3);
    EXPECT_EQ(Cards().Tokens(CardRarity::Legendary), 2);
    EXPECT_EQ(Profile().gold(), 9);
}

TEST_F(PlayerManagerTest, VideosUnlockACardExactlyAndNeverTakeCardsAway) {
    GameInfo().economySettings->economyStat.videosPerLegendaryUnlock = 2;
    CardPlayer& card = *Cards().GetPlayerCard(42);
    card.AddCards(4, CardRarity::Legendary);
    card.AddVideos(5, CardRarity::Legendary);
    EXPECT_FALSE(card.owned);
    card.AddVideos(1, CardRarity::Legendary);
    EXPECT_TRUE(card.owned);
    EXPECT_EQ(Cards().Tokens(CardRarity::Legendary), 0);

    card.AddCards(30, CardRarity::Legendary);
    // Taken after the card is unlocked, because a further video must not bring the count below
    // what cards alone have given.
    const int received = card.tokens;
    card.AddVideos(1, CardRarity::Legendary);
    EXPECT_EQ(card.tokens, received);
}

TEST_F(PlayerManagerTest, AResultPaysFromTheStadiumsTableAndAdaptsTheDifficulty) {
    Stadium(0) = {.winCups = 10, .loseCups = 5, .winGold = 100};
    Stadium(1).unlockCups = 70;
    // With 10 cups and 100 gold for a win, a tie pays a third rounded down: 3 cups and 33 gold. A
    // defeat costs 5 cups but stops at zero, so 2 becomes 0, and difficulty moves by -0.15 or +0.1
    // within 0.05 and 1. From 59 cups a win gives 69, one short of the next stadium, while from 60
    // it reaches exactly 70 and opens it.
    const struct {
        GAME_RESULT result;
        int cupsBefore;
        float difficultyBefore;
        int gold;
        int cups;
        float difficulty;
        bool newStadium;
    } cases[] = {
        {GAME_RESULT::TIE, 10, 0.5F, 33, 13, 0.5F, false},    {GAME_RESULT::WIN_P2, 2, 0.1F, 0, 0, 0.05F, false},
        {GAME_RESULT::WIN_P2, 30, 0.5F, 0, 25, 0.35F, false}, {GAME_RESULT::WIN_P1, 59, 0.5F, 100, 69, 0.6F, false},
        {GAME_RESULT::WIN_P1, 60, 0.95F, 100, 70, 1, true},
    };
    PlayerManager& profile = Profile();
    for (const auto& expected : cases) {
        profile.SetGold(0);
        profile.SetCups(expected.cupsBefore);
        profile.SetDifficultyIA(expected.difficultyBefore);
        profile.GenerateEndGameRewards(expected.result);
        EXPECT_EQ(profile.gold(), expected.gold);
        EXPECT_EQ(profile.cups(), expected.cups);
        EXPECT_FLOAT_EQ(profile.difficultyIA(), expected.difficulty);
        EXPECT_EQ(profile.newStadium, expected.newStadium);
    }
    Restart();
    EXPECT_EQ(Profile().stadiumIndex(), 1);
}

TEST_F(PlayerManagerTest, TheTutorialMeetsTheRivalClubAndAlwaysEndsOnTwentyCups) {
    Profile().tutorialDone = false;
    TutorialManager& tutorial = scene->Add<TutorialManager>();
    EXPECT_EQ(Profile().PrepareMatch(), GameInfo().gameSettings->tutorialSettings.Find("BAR")->player.playerID);

    tutorial.tutorialPhase = TutorialPhases::Play30SGame;
    // A defeat and a win must leave the same cups and the same difficulty, so the result of this
    // match has no influence.
    for (const GAME_RESULT result : {GAME_RESULT::WIN_P2, GAME_RESULT::WIN_P1}) {
        Profile().GenerateEndGameRewards(result);
        EXPECT_EQ(Profile().cups(), 20);
        EXPECT_EQ(Profile().difficultyIA(), PlayerManager::kLowestDifficulty);
    }
}

TEST_F(PlayerManagerTest, TheRivalsLevelFollowsTheDifficultyAndIsNeverOneself) {
    // A roll belongs to the first rarity whose limit it doesn't exceed. Limits of -1 are passed by
    // a roll of 0 or more, which leaves only Legendary.
    Stadium(0).rivalRarities = {-1, -1, -1};
    Profile().SetSelectedPlayer(42);
    // Each row holds the difficulty, the player's own level and the rival levels that may turn up.
    // The last two rows show the ends: levels go neither below 1 nor above 10.
    const std::tuple<float, int, std::set<int>> cases[] = {
        {0.25F, 5, {3, 4, 5}}, {0.75F, 5, {4, 5, 6}}, {0.9F, 5, {5, 6}}, {1, 5, {6, 7}}, {0.05F, 1, {1}}, {1, 10, {10}},
    };
    for (const auto& [difficulty, ownLevel, expected] : cases) {
        Profile().SetDifficultyIA(difficulty);
        Cards().GetPlayerCard(42)->level = ownLevel;
        std::set<int> levels;
        // The level is drawn at random, so the match is prepared often enough to make missing one
        // of the two or three possible levels practically impossible.
        for (int match = 0; match < 60; ++match) {
            EXPECT_NE(Profile().PrepareMatch(), 42);
            EXPECT_EQ(Roster().GetPlayer(Profile().currentRival)->Rarity(), CardRarity::Legendary);
            levels.insert(Profile().currentRivalLevel);
        }
        EXPECT_EQ(levels, expected);
    }

    // Turning the legendaries into epics empties the pool that the limits of -1 still select, and
    // the rival then comes from the commons.
    for (const int id : Roster().GetCardsIdsByRarity(CardRarity::Legendary, "", true)) {
        Roster().GetPlayer(id)->playerCard->cardRarity = CardRarity::Epic;
    }
    EXPECT_EQ(Roster().GetPlayer(Profile().PrepareMatch())->Rarity(), CardRarity::Common);
}

TEST_F(PlayerManagerTest, ARollOnAStadiumsRarityWeightStillFallsInThatRarity) {
    // The limits are cumulative and inclusive: 0.6 is still Common, and 0.61 is the first tested
    // roll that is Rare.
    Stadium(0).rivalRarities = {0.6F, 0.85F, 0.97F};
    const std::pair<float, CardRarity> cases[] = {
        {0, CardRarity::Common},    {0.6F, CardRarity::Common}, {0.61F, CardRarity::Rare},
        {0.85F, CardRarity::Rare},  {0.97F, CardRarity::Epic},  {0.98F, CardRarity::Legendary},
        {1, CardRarity::Legendary},
    };
    for (const auto& [roll, rarity] : cases) EXPECT_EQ(Stadium(0).RivalRarity(roll), rarity) << roll;
}

TEST_F(PlayerManagerTest, TheHubsEventsAreCountedAndSaved) {
    EventsManager::CastStartMatch();
    EventsManager::CastWinMatch();
    EventsManager::CastTieMatch();
    EventsManager::CastWinMatch();
    EventsManager::CastGoal(/*isP1=*/true);
    Profile().SetCups(50);
    Profile().SetCups(45);
    EventsManager::CastUsePowerUp(0);

    Restart();
    // Only the started match adds to the total, so it is 1 beside two wins. The tie between the
    // wins breaks the streak, which restarts at 1. The goal cast with isP1 set appears in the
    // rival's count, and the cup record stays at 50 after the drop to 45.
    const StatisticsManager& counted = *Profile().statisticsManager;
    EXPECT_THAT((std::vector{counted.totalMatches(), counted.winMatches, counted.tieMatches, counted.winStreak}),
                ElementsAre(1, 2, 1, 1));
    EXPECT_THAT((std::vector{counted.totalGoalsPlayer, counted.totalGoalsRival, counted.maxCups}),
                ElementsAre(0, 1, 50));
    EXPECT_EQ(Cards().GetPowerUp(0)->amount, 5);
}

TEST_F(PlayerManagerTest, OffersKeepTheirCalendarAndSellOnlyWhatIsLocked) {
    // From Monday to Sunday the weekend is the same one.
    for (int day = 1; day <= 7; ++day) {
        engine->clock.SetWallClock(DateTime(2027, 3, day, 18));
        Profile().GenerateDateData();
        // March 5 is the Friday. Days before it look ahead, while Saturday and Sunday look back.
        EXPECT_EQ(Profile().startWeekendOffer, DateTime(2027, 3, 5));
    }

    // Owning every good player of the club except 152 leaves a single card that can be offered,
    // which makes the choice predictable.
    for (const int id : Roster().GetGoodPlayers("RMA")) Cards().GetPlayerCard(id)->owned = id != 152;
    Profile().GenerateTeamOffer(true);
    EXPECT_EQ(Profile().playerTeamOffer, 152);

    Profile().SetPlayerTeam("WIL");
    EXPECT_TRUE(Profile().HasTeamDescend());
    Profile().GenerateTeamOffer(true);
    EXPECT_EQ(Profile().playerTeamOffer, 152);
}

}  // namespace
}  // namespace kolbrix
