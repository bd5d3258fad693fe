/*
 * Plays matches from kick-off to final whistle and checks score, pay, cups, announcements and
 * reports. Overhear collects the match events as text in the order they come, and the tests
 * compare that list at the end, so a missing, repeated or early event shows up. Small helpers
 * score, concede and run down the clock, each waiting for the state it leads to. The last test
 * records whole matches to compare them by seed.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/EventsManager.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/KolbrixData.h"
#include "driver/ScriptedPlayer.h"
#include "match/MatchFixture.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {
namespace {

using Json = nlohmann::json;
using Structs::GAME_RESULT;
using testing::ElementsAre;

class WholeMatchTest : public MatchFixture {
protected:
    /// Notes the hub's match events, each with the gold and whether the result was on screen when it came.
    void Overhear() {
        const auto note = [this](Event<>& event, const std::string& name) {
            // The name is captured by value because the handler outlives this call, and the gold
            // is read only when the event comes. A paid win gives "win 1060 result".
            event.Add(&Director(), [this, name] {
                heard.push_back(name + " " + std::to_string(Profile().gold()) +
                                (IsShown("PanelGame") ? "" : " result"));
            });
        };
        note(EventsManager::OnStartMatch, "start");
        note(EventsManager::OnEndGame, "end");
        note(EventsManager::OnWinMatch, "win");
        note(EventsManager::OnWinMatchEvent, "eventWin");
        note(EventsManager::OnTieMatch, "tie");
        note(EventsManager::OnLoseMatch, "loss");
    }

    void StartFromHome() {
        LaunchHome([] { Profile().SetCups(20); });
        // With the brain off the rival neither scores nor defends, so the helpers alone decide the
        // result.
        Brain().SetEnabled(false);
        Overhear();
        Tap("buttonMatch");
        // A failed ASSERT leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(WaitForState(State::PLAYING, 20));
    }

    /// The user lobs a ball that lies at their feet over a rival who has come out too far.
    void Score() {
        User().PlaceAt({1.5F, 0});
        Rival().PlaceAt({-2, 0});
        PutBall({2, 0.2F});
        Tap("highShotButton");
        ASSERT_TRUE(WaitForState(State::GOAL, 2));
    }

    void Concede() {
        PutBall({-4.3F, 1.9F}, {-8, 0});
        ASSERT_TRUE(WaitForState(State::GOAL, 2));
    }

    void PlayOutTheClock() {
        // A goal may just have been scored, so play has to be running again before the ball is put
        // down.
        ASSERT_TRUE(WaitForState(State::PLAYING));
        PutBall({0, 0.2F});
        ASSERT_TRUE(WaitForState(State::FINISH, 91));
    }

    /// The `success` of each report of a match's end.
    static std::vector<std::string> ReportedResults() {
        std::vector<std::string> results;
        std::ifstream log(Platform::Get().standIns.gameEvents.Path());
        for (std::string line; std::getline(log, line);) {
            const Json params = Json::parse(line)["params"];
            // Other events share the log, one JSON object to a line, and those without this field
            // are passed over.
            if (params.contains("success")) results.push_back(params["success"]);
        }
        return results;
    }

    /// Where everything was in each second of a match of the scripted player's.
    std::vector<std::string> RecordMatch(std::uint64_t seed) {
        // The old game ends before the options change, and the new folder and seed are set before
        // the launch. A saved profile from an earlier run would otherwise alter the match.
        Kill();
        const TemporaryFolder newInstall;
        options.engine.dataFolder = newInstall.Path();
        options.engine.seed = seed;
        LaunchHome([] { Profile().SetDifficultyIA(0.8F); });
        KickOff();
        ScriptedPlayer player(1);
        std::vector<std::string> record;
        for (int frame = 0; Director().gameState != State::FINISH; ++frame) {
            player.Think();
            Wait(Driver::kFrame);
            // One line for every 30 frames keeps the record short but still shows where two
            // matches part.
            if (frame % 30 == 0) record.push_back(Json::parse(DescribeState())["match"].dump());
        }
        // Guards against a match in which nothing happens, which would make equal records mean
        // little.
        EXPECT_GT(Director().score1() + Director().score2(), 0);
        // The game has to stop before newInstall goes out of scope, since its data lives there.
        Kill();
        return record;
    }

    std::vector<std::string> heard;
};

TEST_F(WholeMatchTest, AWinIsPaidBeforeItIsAnnouncedAndLeadsHome) {
    StartFromHome();
    Film("kickoff", 4, 0.25);
    Score();
    Film("goal", 8, 0.17);
    PlayOutTheClock();
    Film("whistle", 4, 0.3);

    EXPECT_EQ(Director().gameResult, GAME_RESULT::WIN_P1);
    // The 60 gold is already there at the end event, before the result is on screen and the win is
    // announced.
    EXPECT_THAT(heard, ElementsAre("start 1000", "end 1060", "win 1060 result"));
    EXPECT_THAT(ReportedResults(), ElementsAre("WIN_P1"));
    EXPECT_EQ(Profile().cups(), 30);

    Tap("homeButton");
    ASSERT_TRUE(WaitFor("PanelMain"));
    EXPECT_TRUE(Json::parse(DescribeState())["match"].is_null());
    EXPECT_EQ(match::Scene().sceneParent->ChildCount(), 0) << "footballers, shadows and power-ups all go";
    // A fresh launch shows that the gold was saved and not just held in memory.
    LaunchHome();
    EXPECT_EQ(Profile().gold(), 1060);
}

TEST_F(WholeMatchTest, ATiePaysAThirdAndALossCostsCups) {
    StartFromHome();
    Score();
    ASSERT_TRUE(WaitForState(State::PLAYING));
    EXPECT_GT(Ball().Velocity().x, 3) << "the restart goes to whoever conceded";
    Concede();
    ASSERT_TRUE(WaitForState(State::PLAYING));
    EXPECT_LT(Ball().Velocity().x, -3);
    PlayOutTheClock();
    // A tie adds 3 cups to the 20, and the loss below takes 2 away again, which gives 21.
    EXPECT_EQ(Profile().cups(), 23);

    Wait(3);
    KickOff();
    Concede();
    PlayOutTheClock();
    EXPECT_EQ(Profile().cups(), 21);
    // The tie pays 20, a third of a win's 60, and the loss pays nothing. The list runs on across
    // both matches.
    EXPECT_THAT(heard,
                ElementsAre("start 1000", "end 1020", "tie 1020 result", "start 1020", "end 1020", "loss 1020 result"));
    EXPECT_THAT(ReportedResults(), ElementsAre("TIE", "WIN_P2"));
}

TEST_F(WholeMatchTest, APauseHoldsTheGoalPauseAndGivingUpThereEndsItForGood) {
    StartFromHome();
    Score();
    // Cast while the first goal is still being celebrated.
    EventsManager::CastGoal(false);
    EXPECT_EQ(Director().score1(), 1) << "no goal counts during the celebration";

    Tap("pauseButton");
    const float timeLeft = Director().timeLeft();
    // Longer than the goal pause, which ends within 3 seconds once resumed, so a timer that
    // ignored the pause would show.
    Wait(5);
    EXPECT_EQ(Director().gameState, State::GOAL);
    EXPECT_EQ(Director().timeLeft(), timeLeft);
    Tap("resumeButton");
    ASSERT_TRUE(WaitForState(State::PLAYING, 3));

    Score();
    Tap("pauseButton");
    Tap("giveUpButton");
    Tap("yesButton");
    // Long enough for the restart after the goal to come if giving up had not called it off.
    Wait(5);
    EXPECT_EQ(Director().gameState, State::FINISH);
    // Giving up replaces the 2-0 on the board with a fixed 0-3.
    EXPECT_EQ(std::pair(Director().score1(), Director().score2()), std::pair(0, 3));
    EXPECT_THAT(heard, ElementsAre("start 1000", "end 1000", "loss 1000 result"));
    EXPECT_THAT(ReportedResults(), ElementsAre("GIVEUP"));
}

TEST_F(WholeMatchTest, TheWhistleInAGoalPauseCallsOffTheRestart) {
    StartFromHome();
    Score();
    // The clock runs on during the celebration, so it reaches zero before the restart is due.
    Director().SetTimeLeft(1);
    ASSERT_TRUE(WaitForState(State::FINISH, 2));
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("start 1000", "end 1060", "win 1060 result")) << "ended once, with no restart";
}

TEST_F(WholeMatchTest, AnEventMatchHasItsOwnSidesAndDifficultyAndPaysNothing) {
    LaunchHome([] {
        Profile().SetSelectedPlayer(kCustomPlayerId);
        // A hat and glasses on the user's own footballer would show in the pose if the event's
        // star were not used instead.
        Profile().hatIndex = Profile().glassesIndex = 3;
    });
    Overhear();
    Brain().SetEnabled(false);
    // Differs from the profile's 0.8, so the check below can pass only if the kick-off sets the
    // difficulty again.
    Brain().difficulty = 0.1F;
    Profile().SetDifficultyIA(0.8F);
    Director().levelPlayerEvent = 7;
    KickOffEvent();

    EXPECT_FLOAT_EQ(Brain().difficulty, 0.8F);
    EXPECT_EQ(User().speed, GameInfo().kolbrixData->GetPlayer(kStar)->GetCardStats(7).speed);
    for (const auto& piece : User().playerAspect->skeletonRenderer->Pose()) {
        EXPECT_THAT(piece.sprite->name, testing::Not(testing::ContainsRegex("Hat|Glasses")));
    }
    Score();
    PlayOutTheClock();
    // Gold stays at 1000 throughout, and the event's own win follows the ordinary one.
    EXPECT_THAT(heard, ElementsAre("start 1000", "end 1000", "win 1000 result", "eventWin 1000 result"));
}

TEST_F(WholeMatchTest, TheSameSeedAndInputGiveTheSameMatch) {
    const std::vector<std::string> first = RecordMatch(7);
    EXPECT_EQ(RecordMatch(7), first);
    // Without this, a record that never reflected the seed would pass the check above.
    EXPECT_NE(RecordMatch(8), first);
}

}  // namespace
}  // namespace kolbrix
