/*
 * Opens chests through the shared ChestManager and checks the returned reward lines against the
 * chest's table, the card collection and the profile's balances. Opening a chest changes those
 * holdings, so the tests read or reset them before the call and compare afterwards. Some tests
 * also overwrite the live chest tables or the tutorial state, which forces a card pool to run out
 * or a fixed set of rewards to appear.
 */
#include <numeric>
#include <set>

#include "core/profile/ChestManager.h"
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using Line = ChestManager::RewardChest;

class ChestTest : public ProfileTest {
protected:
    static std::vector<Line> Open(ChestType type, int stadium = 0, std::string_view club = "") {
        return ChestManager::instance->GenerateChestReward(type, stadium, club);
    }

    // Counts a line only if both its type and its rarity match. Gold and gems are summed with the
    // default rarity, so their lines have to carry Common to be counted.
    static int Sum(const std::vector<Line>& lines, ChestRewardType type, CardRarity rarity = CardRarity::Common) {
        int sum = 0;
        for (const Line& line : lines)
            sum += line.rewardType == type && line.cardRarity == rarity ? line.amountReward : 0;
        return sum;
    }

    /// Everything that a chest can add to, in one number.
    static int Holdings() {
        int sum = std::accumulate(Cards().playerTokens.begin(), Cards().playerTokens.end(),
                                  Profile().gold() + Profile().gems());
        for (const CardPlayer& card : Cards().listPlayerCards) sum += card.tokens;
        for (const CardPowerUp& stock : Cards().listPowerUpsCards) sum += stock.amount;
        return sum;
    }

    static void ExpectToMatchItsTable(ChestType type, int stadium, const std::string& club) {
        const ChestData::ChestInfo& table = GameInfo().chestData->Get(type, stadium);
        // Read before the chest is opened, because opening it already books the rewards.
        int holdings = Holdings();
        const std::vector<Line> lines = Open(type, stadium, club);

        EXPECT_THAT(Sum(lines, ChestRewardType::Gold), AllOf(Ge(table.gold.min), Le(table.gold.max)));
        EXPECT_THAT(Sum(lines, ChestRewardType::Gems), AllOf(Ge(table.gems.min), Le(table.gems.max)));
        const ChestRewardType kind = type == ChestType::PowerUp ? ChestRewardType::PowerUps : ChestRewardType::Card;
        for (const CardRarity rarity : kRarities) {
            const ChestData::CardAmount& cards = table.cards.Of(rarity);
            // The total is either the base amount or the base plus the whole extra, never
            // something between: with 10 and an extra of 5, only 10 and 15 pass.
            EXPECT_THAT(Sum(lines, kind, rarity), AnyOf(cards.amount, cards.amount + cards.amountExtra));
        }

        std::set<int> drawn;
        for (const Line& line : lines) {
            holdings += line.amountReward + line.extraTokens;
            EXPECT_GT(line.amountReward, 0);
            // The set's insert reports false for an id it already holds, which is how a repeated
            // card shows. Lines of other types stop at the first condition and leave the set
            // alone.
            EXPECT_TRUE(line.rewardType != kind || drawn.insert(line.idCard).second);
            if (line.rewardType != ChestRewardType::Card) continue;
            EXPECT_EQ(Roster().GetPlayer(line.idCard)->Rarity(), line.cardRarity);
            EXPECT_TRUE(type != ChestType::Team || Roster().GetPlayer(line.idCard)->TeamId == club);
        }
        EXPECT_EQ(Holdings(), holdings);
    }
};

TEST_F(ChestTest, EveryChestAddsUpToItsTableAndRepeatsNoCard) {
    for (const EnumEntry& kind : EnumEntries<ChestType>()) {
        for (int stadium = 0; stadium < Count(GameInfo().stadiumsSettings->stadiums); ++stadium) {
            for (const TeamInfo* club : Roster().FirstDivision()) {
                SCOPED_TRACE(kind.name + " at " + std::to_string(stadium) + " for " + club->ID);
                ExpectToMatchItsTable(static_cast<ChestType>(kind.value), stadium, club->ID);
            }
        }
    }
}

TEST_F(ChestTest, AUsedUpPoolStillPaysInFull) {
    auto& chests = GameInfo().chestData->chests;
    // Assigning the whole struct puts the other rarities back to their defaults, so legendaries
    // are the only cards this chest has to give.
    chests[ToIndex(ChestType::Team)].stadiums[0].cards = {.legendaries = {.amount = 10, .slotMin = 3, .slotMax = 3}};
    std::vector<Line> lines = Open(ChestType::Team, 0, "ATM");
    // Ten cards are asked for in 3 slots, but one legend can fill just one of them. That
    // footballer gets 3 cards and the other 7 are paid as legendary tokens, so 3 + 7 still makes
    // 10.
    EXPECT_EQ(Sum(lines, ChestRewardType::Card, CardRarity::Legendary), 3);
    EXPECT_EQ(Sum(lines, ChestRewardType::Tokens, CardRarity::Legendary), 7);
    EXPECT_EQ(Cards().Tokens(CardRarity::Legendary), 7);

    // The club's one legend is in the chest already, so the video's card comes from another.
    const int extra = ChestManager::instance->GetIdCardByRarity(CardRarity::Legendary);
    EXPECT_NE(Roster().GetPlayer(extra)->TeamId, "ATM");
    EXPECT_EQ(ChestManager::instance->GetVideoCard({extra, 12, CardRarity::Legendary}).extraTokens, 2);

    EXPECT_EQ(Sum(Open(ChestType::Team, 0, "WIL"), ChestRewardType::Tokens, CardRarity::Legendary), 10);

    chests[ToIndex(ChestType::PowerUp)].stadiums[0].cards = {.commons = {.amount = 16, .slotMin = 8, .slotMax = 8}};
    lines = Open(ChestType::PowerUp);
    EXPECT_EQ(Sum(lines, ChestRewardType::PowerUps), 16);
    // Eight slots are asked for but five lines come back, and they still share out all 16
    // power-ups.
    EXPECT_EQ(std::ranges::count(lines, ChestRewardType::PowerUps, &Line::rewardType), 5);
}

TEST_F(ChestTest, TheTutorialsChestUnlocksItsFootballerAndATeamMate) {
    for (const auto& entry : GameInfo().gameSettings->tutorialSettings.tutorialPlayers) {
        Profile().tutorialDone = false;
        Profile().SetGold(0);
        Profile().SetPlayerTeam(entry.team.teamID);
        Profile().SetSelectedPlayer(entry.player.playerID);
        const std::vector<Line> lines = Open(ChestType::Legendary);

        // Has to stop the test on failure, since the third line is indexed below.
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_EQ(Profile().gold(), 1000);
        EXPECT_TRUE(Cards().GetPlayerCard(entry.player.playerID)->owned);
        // The tutorial's upgrade player is stored as a position in the team's list, not as a card
        // id, so it is looked up there before the ids are compared.
        const PlayerInfo& mate = At(Roster().GetTeam(entry.team.teamID)->Players, Profile().tutorialUpgradePlayer);
        EXPECT_EQ(mate.ID, lines[2].idCard);
        EXPECT_NE(mate.ID, entry.player.playerID);
        EXPECT_TRUE(Cards().GetPlayerCard(mate.ID)->owned);
    }

    Profile().SetSelectedPlayer(kCustomPlayerId);
    const auto amount = [](int cards) { return testing::Field(&Line::amountReward, cards); };
    // Level 0 gives the cards needed to unlock, level 1 those for the first upgrade. The last line
    // must hold the sum of both.
    const int toUnlock = GameInfo().economySettings->GetUpgradeCards(0, CardRarity::Common);
    const int toUpgrade = GameInfo().economySettings->GetUpgradeCards(1, CardRarity::Common);
    EXPECT_THAT(Open(ChestType::Free), ElementsAre(amount(1000), amount(toUnlock), amount(toUnlock + toUpgrade)));
}

}  // namespace
}  // namespace kolbrix
