/*
 * Moves the game's date and checks what refills, restarts or carries on in the profile, along with
 * the counting rules of quests, goals and the career road. Tests write manager fields directly,
 * then either call Restart with a date or set the wall clock and run a few frames, which stands
 * for a day turning during play. Values that a new run would reset, such as progress or tickets,
 * serve as markers.
 */
#include "core/EventsManager.h"
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using namespace Structs;

using DailyStateTest = ProfileTest;

// The loop starts one second before midnight of 5 March and then one second after it. The earlier
// date comes first, since a new day resets the used values that the first pass looks for. Progress
// stays 2 both times because the event run lasts until 8 March.
TEST_F(DailyStateTest, WhatIsDailyComesBackAfterMidnightAndNotBefore) {
    Profile().giftsManager->dailyVideoIndex = 3;
    Profile().questsManager->quests[0].claimed = true;
    Profile().accesoryManager->isFreeAccesoryAvailable = false;
    Profile().goalsChestManager->isGoalsChestActive = false;
    Profile().goalsChestManager->nextGoalsRefresh = DateTime(2027, 3, 5);
    Profile().eventManager->eventProgress = 2;
    Profile().eventManager->UseTicket(-1);

    for (const bool nextDay : {false, true}) {
        Restart(DateTime(2027, 3, 5).AddSeconds(nextDay ? 1 : -1));
        EXPECT_EQ(Profile().giftsManager->dailyVideoIndex == 0, nextDay);
        EXPECT_EQ(!Profile().questsManager->quests[0].claimed, nextDay);
        EXPECT_EQ(Profile().accesoryManager->isFreeAccesoryAvailable, nextDay);
        EXPECT_EQ(Profile().goalsChestManager->isGoalsChestActive, nextDay);
        EXPECT_EQ(Profile().eventManager->tickets == GameInfo().economySettings->economyStat.maxTickets, nextDay);
        EXPECT_EQ(Profile().eventManager->eventProgress, 2);
    }
}

TEST_F(DailyStateTest, EachEventOfTheCalendarGetsARunOfItsOwn) {
    EXPECT_EQ(Profile().eventManager->WeekStart(), DateTime(2027, 3, 1));
    const auto expectNewRun = [](EventNames name, DateTime end) {
        EXPECT_EQ(GameInfo().eventData->activeEvent->eventName, name);
        EXPECT_EQ(Profile().eventManager->endEventDate, end);
        // The exchange reads the progress, which a fresh run has at 0, and leaves 3 behind. Once
        // saved, that 3 would show up in the next call if the new date had not opened a new run.
        EXPECT_EQ(std::exchange(Profile().eventManager->eventProgress, 3), 0);
        Profile().Save();
    };
    expectNewRun(EventNames::ReciclableEvent, DateTime(2027, 3, 8));

    Restart(DateTime(2027, 4, 16));
    expectNewRun(EventNames::ReciclableEvent, DateTime(2027, 4, 19));

    // The derby begins in the middle of that week, and ends while the game is running.
    Restart(DateTime(2027, 4, 17));
    expectNewRun(EventNames::GrandDerby, DateTime(2027, 4, 22));
    EventsManager::CastWinMatchEvent();
    engine->clock.SetWallClock(DateTime(2027, 4, 22));
    RunFrames(2);
    // The run after the derby gets what is left of its week, so it ends on Monday the 26th and not
    // seven days later. The reward stays claimable in it.
    expectNewRun(EventNames::ReciclableEvent, DateTime(2027, 4, 26));
    EXPECT_TRUE(Profile().eventManager->canClaimEventReward);
    EXPECT_EQ(Profile().eventManager->selectedRival, 0);
}

TEST_F(DailyStateTest, ARunThatTheClockBringsBackGoesOnWhereItWasLeft) {
    const std::pair<DateTime, int> runs[] = {{DateTime(2027, 4, 17), 4}, {DateTime(2027, 5, 12), 2}};
    Profile().Save();
    for (const auto& [day, progress] : runs) {
        Restart(day);
        EXPECT_EQ(std::exchange(Profile().eventManager->eventProgress, progress), 0);
        Profile().Save();
    }
    // Going back to 17 April must find 4 although the run of 12 May was saved later, so progress
    // is kept per run and not as one value.
    for (const auto& [day, progress] : runs) {
        Restart(day);
        EXPECT_EQ(Profile().eventManager->eventProgress, progress);
    }
}

TEST_F(DailyStateTest, AnEndedRunIsSavedOnceAndNotOnEveryFrame) {
    constexpr int kUnsavedGold = 777;
    for (const bool weeklyFollows : {true, false}) {
        Restart(DateTime(2027, 4, 17));
        if (!weeklyFollows) GameInfo().eventData->reciclableEventConfig.startYear = 2030;
        engine->clock.SetWallClock(DateTime(2027, 4, 23));
        RunFrames(2);
        EXPECT_EQ(GameInfo().eventData->activeEvent != nullptr, weeklyFollows);
        // This gold is set without a save. If frames kept saving after the run had ended, the
        // restart would load 777.
        Profile().SetGold(kUnsavedGold);
        RunFrames(2);
        Restart();
        EXPECT_NE(Profile().gold(), kUnsavedGold);
    }
}

TEST_F(DailyStateTest, AWeeklyRunShorterThanItsWeekWaitsForTheNextWeekUntouched) {
    EventManager& run = *Profile().eventManager;
    GameInfo().eventData->reciclableEventConfig.eventLengthDays = 3;
    run.GenerateEvent();
    EXPECT_EQ(run.endEventDate, DateTime(2027, 3, 4));
    engine->clock.SetWallClock(DateTime(2027, 3, 6));
    RunFrames(2);
    // On 6 March the three-day run from Monday 1 March is over and the next begins on the 8th. A
    // run generated in the gap would refill the tickets, so a count of 1 exposes it.
    run.tickets = 1;
    RunFrames(2);
    EXPECT_EQ(run.tickets, 1);
    EXPECT_EQ(run.endEventDate, DateTime(2027, 3, 4));

    engine->clock.SetWallClock(DateTime(2027, 3, 8));
    RunFrames(2);
    EXPECT_EQ(run.endEventDate, DateTime(2027, 3, 11));
    EXPECT_EQ(run.tickets, GameInfo().economySettings->economyStat.maxTickets);
}

TEST_F(DailyStateTest, QuestsRoundTheirTargetsAndScaleTheirRewards) {
    const std::vector<QuestData::Quest> pool{
        {"Only", {.minTarget = 10, .maxTarget = 20, .minReward = 0, .maxReward = 5}}};
    std::vector<int> mask{QuestManager::kDrawn};
    std::map<int, int> rewards;
    // Targets go in steps of 5 and rewards follow in proportion: 15 lies halfway between 10 and
    // 20, and half of 5 becomes 2. The map has to match exactly, so there are enough draws for all
    // three targets to turn up.
    for (int i = 0; i < 200; ++i) {
        const auto quest = QuestManager::CreateQuest(mask, pool, QuestManager::kAtRandom);
        rewards[quest.target] = quest.reward;
    }
    EXPECT_EQ(rewards, (std::map<int, int>{{10, 0}, {15, 2}, {20, 5}}));
}

TEST_F(DailyStateTest, QuestsAdvanceOnTheirOwnEventsAndAreNeverDealtTwice) {
    QuestManager& day = *Profile().questsManager;
    for (int i = 0; i < 50; ++i) {
        const std::string replaced = day.quests[1].questId;
        day.ReplaceQuest(replaced);
        EXPECT_THAT(day.quests[1].questId, testing::Not(testing::AnyOf(replaced, day.quests[0].questId)));
    }

    day.quests = {{.questType = QuestType::SpendGems, .currentProgress = 30, .target = 100},
                  {.questType = QuestType::Goals, .target = 5},
                  {.questType = QuestType::WinPlayerTeamMatch, .target = 5, .targetTeam = "BAR"}};
    // 30 plus 120 gems stops at the target of 100. Of the two wins below, the one with BAR
    // selected counts.
    EventsManager::CastSpendGems(120);
    for (const bool withBarrowgate : {false, true}) {
        Profile().selectedTeam = withBarrowgate ? "BAR" : "RMA";
        EventsManager::CastGoal(withBarrowgate);
        EventsManager::CastWinMatch();
    }
    EXPECT_EQ(day.quests[0].currentProgress, 100);
    EXPECT_EQ(day.quests[1].currentProgress, 1);
    EXPECT_EQ(day.quests[2].currentProgress, 1);
    EXPECT_EQ(day.GetQuestsCompleted(), 1);
}

TEST_F(DailyStateTest, GoalsCarryOverFromChestToChestUpToTheLast) {
    GoalsChestManager& track = *Profile().goalsChestManager;
    track.isGoalsChestActive = false;
    EventsManager::CastGoal(false);
    EXPECT_EQ(track.goals, 0);

    track.RefreshGoalsChest();
    EventsManager::CastGoal(true);
    // The inclusive bound scores one goal more than the target, and that one turns up as 1 in the
    // second chest. The CastGoal(true) above adds nothing, or the count would be 2.
    for (int i = 0; i <= track.GetCurrentTargetGoals(); ++i) EventsManager::CastGoal(false);
    EXPECT_TRUE(track.HasFillGoals());
    track.goalsChestState = GoalsChestState::GoalsChest2;
    EXPECT_EQ(track.GetCurrentGoals(), 1);

    for (int i = 0; i < GoalsChestManager::TotalTargetGoals(); ++i) EventsManager::CastGoal(false);
    EXPECT_EQ(track.goals, GoalsChestManager::TotalTargetGoals());
}

TEST_F(DailyStateTest, TheCareersRoadHasEqualStretchesBetweenMilestones) {
    GameInfo().careerData->careerPhases = {{.unlockCups = 10}, {.unlockCups = 20}, {.unlockCups = 120}};
    CareerManager& career = *Profile().careerManager;
    // The three milestones sit at 0, 0.5 and 1 whatever their distance in cups. 70 cups are
    // halfway from 20 to 120, giving 0.5 + 0.25 = 0.75, and 500 is held at 1.
    for (const auto& [cups, index, progress] :
         {std::tuple{0, 0, 0.0F}, {20, 1, 0.5F}, {70, 1, 0.75F}, {500, 2, 1.0F}}) {
        Profile().SetCups(cups);
        career.LocateCups();
        EXPECT_EQ(career.currentRewardIndex, index);
        EXPECT_FLOAT_EQ(career.progress, progress);
    }
}

}  // namespace
}  // namespace kolbrix
