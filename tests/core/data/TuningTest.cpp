/*
 * Checks the limits at which tuning values change: stat colours, upgrade tables, chest ratios,
 * event dates, quest pools and event rivals. Some tests write known numbers into the live game
 * data first, while others derive what they expect from the shipped values. Random results are
 * drawn many times and judged over all draws, so that rare outcomes and repeats come to light.
 */
#include <set>

#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;

using TuningTest = ProfileTest;

TEST_F(TuningTest, StatColoursChangeAtEachQuarterAndTheBigOnesShareTheTopColour) {
    GameSettings& settings = *GameInfo().gameSettings;
    GameSettings::ColorSettings& c = settings.colorSettings;
    // All seven colours differ, so reading the wrong field cannot pass unnoticed.
    const Color low = Color::Hex(0x100000), normal = Color::Hex(0x200000), high = Color::Hex(0x300000),
                top = Color::Hex(0x400000), lowBig = Color::Hex(0x010000), normalBig = Color::Hex(0x020000),
                highBig = Color::Hex(0x030000);
    // Assigns the four fields in one go, pair by pair, so both lists must keep the same order.
    std::tie(c.lowStats, c.normalStats, c.highStats, c.topStats) = std::tie(low, normal, high, top);
    std::tie(c.lowStatsBig, c.normalStatsBig, c.highStatsBig) = std::tie(lowBig, normalBig, highBig);

    // Takes both edges of each quarter: 24 is still low and 25 is normal. From 75 the big variant
    // shares the top colour, which is why no big one is set for it.
    const std::tuple<int, Color, Color> cases[] = {
        {0, low, lowBig},    {24, low, lowBig},   {25, normal, normalBig}, {49, normal, normalBig},
        {50, high, highBig}, {74, high, highBig}, {75, top, top},          {100, top, top}};
    for (const auto& [value, small, big] : cases) {
        EXPECT_EQ(settings.GetColor(value), small) << value;
        EXPECT_EQ(settings.GetColorBig(value), big) << value;
    }
}

TEST_F(TuningTest, UpgradeTablesEndInNothingAndOnlyTheFourRaritiesNeedVideos) {
    const EconomySettings& economy = *GameInfo().economySettings;
    const auto& epics = economy.economyStat.upgradeCards[ToIndex(CardRarity::Epic)].economyUpgradeCards;
    const int levels = Count(epics);
    // Levels count from 0, so the size of the table is the first level past its end. It must
    // answer with no tokens and no cost instead of reading beyond the table.
    const EconomySettings::EconomyUpgradeCard past = economy.GetUpgradeCard(levels, CardRarity::Epic);
    EXPECT_EQ(std::tie(past.tokens, past.cost), std::tuple(0, 0));
    const EconomySettings::EconomyUpgradeCard last = economy.GetUpgradeCard(levels - 1, CardRarity::Epic);
    EXPECT_EQ(std::tie(last.tokens, last.cost), std::tie(epics.back().tokens, epics.back().cost));
    EXPECT_EQ(economy.GetUpgradeCards(0, CardRarity::Epic), epics.front().tokens);

    EXPECT_EQ(economy.GetUnlockVideos(CardRarity::Rare), economy.economyStat.videosPerRareUnlock);
    // The value 4 lies just past the four rarities and gives -1.
    EXPECT_EQ(economy.GetUnlockVideos(static_cast<CardRarity>(4)), -1);
}

TEST_F(TuningTest, ARandomChestRollsFromZeroToNinetyNine) {
    EconomySettings& economy = *GameInfo().economySettings;
    const auto outcomes = [&economy](std::vector<EconomySettings::EconomyChest> ratios) {
        economy.economyChest = std::move(ratios);
        std::set<ChestType> seen;
        // In 3000 draws a result with one chance in a hundred is missed less than once in 10^12
        // runs, so the sets below are dependable.
        for (int draw = 0; draw < 3000; ++draw) seen.insert(economy.GetRandomChest());
        return seen;
    };
    // A roll of 0 is reached by a ratio of 0; one of 99 only by 99 or more.
    EXPECT_EQ(outcomes({{ChestType::Players, 0}, {ChestType::Team, 99}}),
              (std::set{ChestType::Players, ChestType::Team}));
    // Rolls 0 to 98 give Players; just 99 gets past the single ratio and falls to Free.
    EXPECT_EQ(outcomes({{ChestType::Players, 98}}), (std::set{ChestType::Free, ChestType::Players}));
    // Ratios are rising limits and not shares: up to 50 gives Players, 51 to 90 Legendary and 91
    // to 99 Team.
    EXPECT_EQ(outcomes({{ChestType::Players, 50}, {ChestType::Legendary, 90}, {ChestType::Team, 100}}),
              (std::set{ChestType::Players, ChestType::Legendary, ChestType::Team}));
}

TEST_F(TuningTest, TheFirstDatedEventRunningNowWinsUntilTheLastSecondOfItsLength) {
    EventData& events = *GameInfo().eventData;
    const auto dated = [](EventNames name, int day, float length) {
        return EventData::EventConfig{.eventName = name,
                                      .eventType = EventTypes::ChainChallenge,
                                      .eventLengthDays = length,
                                      .startDay = day,
                                      .startMonth = 12,
                                      .startYear = 2027};
    };
    // The first event runs from the 1st to the 11th and the second from the 5th to the 15th, so
    // both are running on the 7th.
    events.eventConfigs = {dated(EventNames::GrandDerby, 1, 10), dated(EventNames::SpecialDecember, 5, 10)};
    const auto activeAt = [&](DateTime now) -> std::optional<EventNames> {
        // The active event depends on the wall clock, so the clock is set before the choice is
        // made again.
        engine->clock.SetWallClock(now);
        events.SetActiveEvent();
        if (!events.activeEvent) return std::nullopt;
        return events.activeEvent->eventName;
    };
    // The 1st plus ten days is midnight of the 11th. That very second still belongs to the first
    // event, and the next one goes to the second.
    const DateTime firstEnds(2027, 12, 11);
    EXPECT_EQ(activeAt(DateTime(2027, 12, 1)), EventNames::GrandDerby);
    EXPECT_EQ(activeAt(DateTime(2027, 12, 7)), EventNames::GrandDerby) << "the earlier entry wins";
    EXPECT_EQ(activeAt(firstEnds), EventNames::GrandDerby);
    EXPECT_EQ(activeAt(firstEnds.AddSeconds(1)), EventNames::SpecialDecember);
    // With no dated event running, the reciclable one takes over.
    EXPECT_EQ(activeAt(DateTime(2027, 11, 30, 23, 59, 59)), EventNames::ReciclableEvent);

    // The reciclable event keeps to its own start as well; before it there is no active event at
    // all.
    events.reciclableEventConfig.startYear = 2030;
    EXPECT_EQ(activeAt(DateTime(2027, 11, 30)), std::nullopt);
}

TEST_F(TuningTest, AQuestIsFoundOnlyInItsOwnPool) {
    const QuestData& quests = *GameInfo().questData;
    const std::string& easy = quests.easyQuests.back().name;
    const std::string& hard = quests.hardQuests.back().name;
    EXPECT_EQ(quests.GetQuestDifficulty(hard), QuestDifficulty::Hard);
    // An unknown name counts as Easy.
    EXPECT_EQ(quests.GetQuestDifficulty("no such quest"), QuestDifficulty::Easy);
    EXPECT_EQ(quests.GetQuestIndex(QuestDifficulty::Hard, hard), Count(quests.hardQuests) - 1);
    // A quest looked for in the wrong pool gives 0, which is also the index of the pool's first
    // quest.
    EXPECT_EQ(quests.GetQuestIndex(QuestDifficulty::Medium, easy), 0);
}

TEST_F(TuningTest, EventRivalsAreThreeDifferentStarsOrFootballersOfTheGreatClubs) {
    const std::set<std::string> greatClubs{"RMA", "BAR", "ATM", "SEV", "BET", "VAL"};
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> rivals = Roster().GetEventRivals();
        // A set drops repeats, so a size of 3 means three different footballers.
        EXPECT_EQ(std::set(rivals.begin(), rivals.end()).size(), 3);
        for (const int id : rivals) {
            // GetPlayer finds no card outside the first division and then gives null, so this also
            // relies on all rivals playing in it.
            const PlayerInfo& rival = *Roster().GetPlayer(id);
            EXPECT_TRUE(rival.Star || greatClubs.contains(rival.TeamId)) << id;
        }
    }
    EXPECT_EQ(Count(Roster().GetGoodPlayers("RMA")), 7);
    // Whatever the division.
    TeamInfo& lower = At(Roster().teams, Roster().GetTeamIndex("WIL"));
    EXPECT_THAT(Roster().GetGoodPlayers("WIL"), testing::Not(testing::IsEmpty()));
    // Changing nothing but the rarity empties the list, so rarity decides who counts as good.
    for (PlayerInfo& player : lower.Players) player.playerCard->cardRarity = CardRarity::Common;
    EXPECT_THAT(Roster().GetGoodPlayers("WIL"), testing::IsEmpty());
}

}  // namespace
}  // namespace kolbrix
