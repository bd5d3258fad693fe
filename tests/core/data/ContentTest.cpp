/*
 * Checks the rules that the shipped data keeps, and the look-ups and sums made on it. One table
 * pairs each way of breaking the data with the fault that CheckContent must list; the shop has a
 * check of its own, which throws instead. Faults are matched as part of a message, so a case may
 * leave out the file name. The later tests cover who is found by which look-up and how a card's
 * stats grow with its level.
 */
#include <set>

#include "core/data/ContentCheck.h"
#include "engine/base/Log.h"
#include "services/purchases/PurchaseStore.h"
#include "shop/store/ShopData.h"
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;
using testing::Contains;
using testing::HasSubstr;

using ContentTest = ProfileTest;

// Refers into the live game data, so that a case can break it in place.
PlayerInfo& FirstFootballer() {
    return GameInfo().kolbrixData->teams[0].Players[0];
}

// Stadium index 1 here is the `stadiums[1]` of the expected messages.
ChestData::CardsItem& CardsOf(ChestType type) {
    return GameInfo().chestData->chests[ToIndex(type)].stadiums[1].cards;
}

TEST_F(ContentTest, ShippedContentKeepsTheRulesAndItsFootballersCanBeToldApart) {
    EXPECT_THAT(CheckContent(GameInfo()), testing::IsEmpty());

    std::set<std::string> names;
    std::set<std::string> faces;
    for (const TeamInfo& team : Roster().teams) {
        for (const PlayerInfo& player : team.Players) {
            std::string face;
            // Shoes are left out, so two footballers who differ in nothing else count as having
            // the same face.
            for (const LookField& look : kLookFields) face += look.kind == ItemTypes::Shoes ? "" : player.*look.text;
            EXPECT_TRUE(names.insert(player.Name).second) << player.Name;
            // The test for a star comes first, so a star's face is neither compared nor put in the
            // set.
            EXPECT_TRUE(player.Star || faces.insert(face).second) << player.Name;
        }
    }

    std::set<RewardType> careerRewards;
    for (const auto& phase : GameInfo().careerData->careerPhases) careerRewards.insert(phase.rewardType);
    // The set holds each type once, so equal counts mean that the career gives every type of
    // reward somewhere.
    EXPECT_EQ(Count(careerRewards), EnumCount<RewardType>());
}

// Some faults arise in combination. A base jump of 99 is within 1 to 100 by itself and fails
// through what later levels add to it.
TEST_F(ContentTest, AFaultNamesTheFileTheEntryAndTheRule) {
    const std::string first = "data/roster.json: teams[RMA].Players[" + FirstFootballer().Name + "]";
    // Each pair holds a part of the expected message and the change that brings it about. The
    // lambdas capture nothing and fetch the data when they run, so they act on what is loaded at
    // that moment and not on what was there when the table was built.
    const std::pair<std::string, Action> cases[] = {
        {first + ".Nose: the wardrobe has no \"017\"", [] { FirstFootballer().Nose = "017"; }},
        {first + ": its curve exists", [] { FirstFootballer().playerCard->progression.clear(); }},
        {first + ": Jump stays within 1 to 100", [] { FirstFootballer().playerCard->stats.jump = 99; }},
        {"teams[BAR].Players[Odo Krennick]: a card id is above 0 and used once", [] { FirstFootballer().ID = 42; }},
        {"teams[RMA]: its rival is another first-division club", [] { Roster().teams[0].Rival = "WIL"; }},
        {"data/game-settings.json: tutorialSettings.tutorialPlayers[2]: card 9999 is no first-division footballer",
         [] { GameInfo().gameSettings->tutorialSettings.tutorialPlayers[2].player.playerID = 9999; }},
        {"offerSettings.barOffers: a rotation has at least one",
         [] { GameInfo().gameSettings->offerSettings.barOffers.clear(); }},
        {"data/economy.json: economyStat.upgradeCards[Legendary]: there is one table",
         [] { GameInfo().economySettings->economyStat.upgradeCards.pop_back(); }},
        {"data/stadiums.json: stadiums[1]: rivalRarities holds three",
         [] { GameInfo().stadiumsSettings->stadiums[1].rivalRarities = {1}; }},
        {"data/chests.json: chests[Team].stadiums[1].cards[Epic]: RMA has too few cards",
         [] {
             CardsOf(ChestType::Team).epics = {9, 1, 3};
         }},
        {"chests[Free].stadiums[1].cards[Rare]: slotMin is from 1",
         [] {
             CardsOf(ChestType::Free).rares = {2, 3, 4};
         }},
        {"chests[PowerUp].stadiums[1]: there are too few power-ups",
         [] {
             CardsOf(ChestType::PowerUp).rares = {5, 1, 5};
         }},
        {"data/career.json: careerPhases[0]: the tutorial needs a chest",
         [] { GameInfo().careerData->careerPhases[0].unlockCups = 21; }},
        {"careerPhases[8]: the wardrobe has no such item",
         [] { GameInfo().careerData->careerPhases[8].idCard = VariantCount(ItemTypes::Hat); }},
        {"careerPhases[15]: an item is given once",
         [] {
             auto& phases = GameInfo().careerData->careerPhases;
             // Assigning through tie copies both fields at once, so phase 15 gives exactly the
             // item of phase 8.
             std::tie(phases[15].itemType, phases[15].idCard) = std::tie(phases[8].itemType, phases[8].idCard);
         }},
        {"careerPhases[4]: stadium 1 does not open at these cups",
         [] { GameInfo().careerData->careerPhases[4].unlockCups = 71; }},
        {"data/gifts.json: giftPhases[0]: there is no power-up 5",
         [] {
             GameInfo().giftsData->giftPhases[0] = {RewardType::PowerUp, 1, 5};
         }},
        {"data/quests.json: questBigRewards[0]: the Easy pool keeps a quest free",
         [] { GameInfo().questData->easyQuests.resize(2); }},
        {"data/offers.json: offerCharacters[0]: card 1 does not play for \"BAR\"",
         [] { GameInfo().offerData->offerCharacters[0].team.teamID = "BAR"; }},
        {"data/events.json: eventConfigs[0]: it starts on a real date",
         [] { GameInfo().eventData->eventConfigs[0].startDay = 32; }},
        {"there is no KingOfTheHill named SpecialDecember", [] { GameInfo().eventData->kingOfTheHillList.clear(); }},
    };
    for (const auto& [fault, breakContent] : cases) {
        // Comes before the change, so that each case breaks the data afresh and does not build on
        // the one before.
        Restart();
        breakContent();
        // One change may break several rules, so the expected fault need only be among those
        // listed.
        EXPECT_THAT(CheckContent(GameInfo()), Contains(HasSubstr(fault)));
    }
}

TEST_F(ContentTest, APackThatCannotBeBoughtOrGivesNothingIsAFault) {
    const std::pair<std::string, void (*)(ShopData&)> cases[] = {
        {"data/shop.json: gemPacks[gems_9]: products.json has no such product",
         [](ShopData& shop) { shop.gemPacks[0].purchaseId = "gems_9"; }},
        {"offerPacks[gems_1]: a product is sold by one pack",
         [](ShopData& shop) { shop.offerPacks[0].purchaseId = "gems_1"; }},
        {"offerPacks[pack_welcome]: a pack gives gold, gems, or",
         [](ShopData& shop) { shop.offerPacks[0].rewards[0].rewardType = RewardType::Stadium; }},
    };
    for (const auto& [fault, breakShop] : cases) {
        // A new ShopData has its packs already, as the cases index into them at once, and each
        // case gets its own.
        ShopData shop;
        breakShop(shop);
        // The first argument has to be a callable, because the matcher makes the call itself to
        // catch the exception.
        EXPECT_THAT([&] { shop.Check(PurchaseStore::Load()); }, testing::ThrowsMessage<FatalError>(HasSubstr(fault)));
    }
}

TEST_F(ContentTest, CardLookUpsSeeTheFirstDivisionAndClubLookUpsEverybody) {
    const KolbrixData& roster = Roster();
    // One footballer from the last club and one without a club, both outside the first division.
    for (const int id : {roster.teams.back().Players[1].ID, roster.freePlayers.Players[1].ID}) {
        EXPECT_EQ(roster.GetPlayer(id), nullptr);
        EXPECT_EQ(roster.GetPlayerExists(id)->ID, id);
        // A card that is not found gives (0, 0), which is also the place of the first footballer
        // of the first club.
        EXPECT_EQ(roster.GetTeamAndPlayerIndex(id), std::pair(0, 0));
    }
    // Compares addresses: the look-up must hand out the profile's own footballer and not a copy.
    EXPECT_EQ(roster.GetPlayer(kCustomPlayerId), &Profile().customPlayer);
    EXPECT_EQ(roster.GetTeam("FRE"), &roster.freePlayers);
    // The free players can be asked for like a club, but they are not an entry of `teams`, hence
    // -1.
    EXPECT_EQ(roster.GetTeamIndex("FRE"), -1);
    EXPECT_THAT(roster.GetCardsIdsByRarity(CardRarity::Common, "WIL", false), testing::IsEmpty());

    Profile().SetSelectedPlayer(1);
    EXPECT_THAT(roster.GetCardsIdsByRarity(CardRarity::Legendary, "RMA", true), testing::ElementsAre(152));
}

TEST_F(ContentTest, StatsAddUpTheLevelsReached) {
    TeamInfo team{.Players = {PlayerInfo{.ID = 7}}};
    // Nothing assigns the card here: a new PlayerInfo brings its own.
    CardPlayerProperties& card = *team.Players[0].playerCard;
    card.stats = {40, 41, 42, 43, 44};
    // Gains are keyed by the level, written as text, at which they are added.
    card.progression = {{"2", {{Stats::Jump, 5}}}, {"3", {{Stats::Jump, 2}, {Stats::Size, 1}}}};

    EXPECT_EQ(team.GetCardStats(0, 1), card.stats);
    EXPECT_EQ(team.GetCardStats(0, 2), (CardPlayerStats{40, 46, 42, 43, 44}));
    // Level 10 has every gain up to it: jump is 41 + 5 + 2 = 48 and size 44 + 1 = 45. Level 11
    // lies past the last and gives default stats.
    EXPECT_EQ(team.GetCardStats(0, 10), (CardPlayerStats{40, 48, 42, 43, 45}));
    EXPECT_EQ(team.GetCardStats(0, 11), CardPlayerStats());
    // The team has a single footballer, yet this id is accepted in place of an index. 35 is none
    // of the card's base values, so the answer does not come from that card.
    EXPECT_EQ(team.GetCardStats(kCustomPlayerId, 1).speed, 35);
    // Gives the gain of that one level, not the sum so far, and 0 for a stat the level leaves
    // alone.
    EXPECT_EQ(team.GetStatPropertyByLevel(0, Stats::Size, 3), 1);
    EXPECT_EQ(team.GetStatPropertyByLevel(0, Stats::Speed, 3), 0);
    // Asking again finds the same: nothing is added to the stored card.
    EXPECT_EQ(team.Players[0].GetCardStats(10), team.GetCardStats(0, 10));
    EXPECT_EQ(card.stats, (CardPlayerStats{40, 41, 42, 43, 44}));
    EXPECT_EQ(CardPlayerStats::GetAverageStats(card.stats), 42);
    // The average is rounded to the nearest whole number: 52 / 5 = 10.4 gives 10, and 53 / 5 =
    // 10.6 gives 11.
    EXPECT_EQ(CardPlayerStats::GetAverageStats({10, 10, 10, 10, 12}), 10);
    EXPECT_EQ(CardPlayerStats::GetAverageStats({10, 10, 10, 11, 12}), 11);
}

}  // namespace
}  // namespace kolbrix
