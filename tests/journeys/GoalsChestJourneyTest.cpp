/*
 * Goals scored in a match or added directly fill a counter, a full counter lets the chest be
 * opened at home, and after the day's third chest the track closes until midnight. The tests set
 * the track's state through the live profile, often in the callback given to the launch, and read
 * most results from labels, toasts and fill amounts on the screen. Steps build on the profile left
 * by the ones before, also across relaunches, so their order matters.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "match/MatchFixture.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "progression/goals/GoalsChestButton.h"
#include "services/notifications/Reminders.h"
#include "support/Chests.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

class GoalsChestJourneyTest : public MatchFixture {
protected:
    static GoalsChestManager& Track() { return *Profile().goalsChestManager; }

    std::string Progress() { return TextOf("goalsChestButton/fillAmount/label"); }

    static float ReloadBar() {
        const Node& button = MenuDirector::instance->panelMenu->panelMain->goalsChestButton->GetNode();
        return button.Find("reloadBack")->Find("fill")->Get<Image>()->fillAmount;
    }

    static std::ptrdiff_t RemindersAt(DateTime when) {
        return std::ranges::count_if(Platform::Get().standIns.notifications.Scheduled(), [when](const auto& entry) {
            return std::abs(entry.notification.fireTime - when) < 1;
        });
    }

    // A failed assertion here ends only this helper; the test that called it goes on.
    void OpenChest() {
        Tap("goalsChestButton/back");
        ASSERT_TRUE(CollectChest(*game));
    }
};

TEST_F(GoalsChestJourneyTest, AGoalFillsTheChestWhichOpensOnlyAtHome) {
    StartQuietMatch([] {
        Track().RefreshGoalsChest();
        // Written after the refresh, so the match starts at exactly 5 goals, one short of the
        // target of 6.
        Track().goals = 5;
    });
    EXPECT_EQ(Progress(), "5/6");
    Tap("goalsChestButton/back");
    EXPECT_EQ(Toast(), Tr("Label_MoreGoals"));

    // A ball into the left goal reaches the GOAL state too, but the track must stay at 5, because
    // only the player's own goals count.
    PutBall({-4.4F, 1.9F}, {-8, 0});
    ASSERT_TRUE(WaitForState(State::GOAL));
    ASSERT_TRUE(WaitForState(State::PLAYING));
    EXPECT_EQ(Track().goals, 5);

    PutBall({4.4F, 1.9F}, {8, 0});
    ASSERT_TRUE(game->WaitUntil([this] { return Progress() == "6/6"; }, 4));
    Shot("goals-match");
    ASSERT_TRUE(WaitForState(State::PLAYING));
    Tap("goalsChestButton/back");
    EXPECT_EQ(Toast(), Tr("Label_GoHome"));

    // Killed in the match, and again as the chest drops: it is neither lost nor had twice.
    LaunchHome();
    EXPECT_TRUE(IsShown("goalChestHand"));
    Tap("goalsChestButton/back");
    // Read before the chest is collected: the reward must already be in the wallet when the chest
    // starts to open, or the kill that follows would lose it.
    const int gold = Profile().gold();
    EXPECT_GT(gold, 1000);
    LaunchHome();
    EXPECT_EQ(Progress(), "0/12");
    EXPECT_EQ(Profile().gold(), gold);
}

TEST_F(GoalsChestJourneyTest, TheHandAtAFullChestStaysWithTheHomeScreen) {
    const struct {
        std::string screen;
        Action open;
    } cases[] = {
        {"PanelRewards", [] { MenuDirector::instance->panelMenu->OpenRewardsPanel(); }},
        {"PanelCareer", [] { MenuDirector::instance->panelMenu->OpenCareerPanel(); }},
        {"PanelOffers", [] { MenuDirector::instance->panelMenu->OpenOfferPanel(); }},
        {"PanelEvents", [this] { Tap("eventsButton"), Tap("playIntroButton"); }},
    };
    for (const auto& [screen, open] : cases) {
        SCOPED_TRACE(screen);
        LaunchHome([] {
            Track().RefreshGoalsChest();
            // Taking the target from the track keeps the chest exactly full whatever the target
            // is.
            Track().goals = Track().GetCurrentTargetGoals();
        });
        // If the hand were missing from the start, the drawing order below would prove nothing.
        ASSERT_TRUE(IsShown("goalChestHand"));
        Shot("goals-hand");
        open();
        Wait(1);
        Shot("goals-hand-under-" + screen);
        EXPECT_TRUE(IsDrawnOver(screen, "goalChestHand"));
    }
}

TEST_F(GoalsChestJourneyTest, ATrackThatReopensDuringAMatchShowsUpAndCountsItsGoals) {
    StartQuietMatch([] {
        Track().isGoalsChestActive = false;
        Track().nextGoalsRefresh = DateTime::Now().NextMidnight();
    });
    EXPECT_FALSE(IsShown("goalsChestButton"));
    // One second past the refresh time, with the match still running: the button must appear
    // without a visit to the home screen.
    game->SetClock(Track().nextGoalsRefresh.AddSeconds(1));
    Wait(0.2);
    EXPECT_TRUE(IsShown("goalsChestButton"));
    EXPECT_EQ(Progress(), "0/6");

    PutBall({4.4F, 1.9F}, {8, 0});
    EXPECT_TRUE(game->WaitUntil([this] { return Progress() == "1/6"; }, 4));
}

TEST_F(GoalsChestJourneyTest, TheDaysThreeChestsThenTheWaitForMidnight) {
    const DateTime midnight(2027, 3, 5);
    LaunchHome();
    // The day's chests take 6, 12 and 18 goals, 36 together, so the last 4 of these 40 are
    // dropped.
    for (int goal = 0; goal < 40; ++goal) Track().AddGoals(/*isP1=*/false);
    LaunchHome();
    EXPECT_EQ(Track().goals, 36);
    RemindAt(Notifications::kDailyGifts, midnight);
    // A double tap opens one chest, although the next is full too.
    const Vec2 chest = game->FindTappable("goalsChestButton/back").value().rect.Center();
    game->Tap(chest);
    game->Tap(chest);
    ASSERT_TRUE(CollectChest(*game));
    // The first chest used 6 of the 36 goals and 30 remain, but the label stops at the second
    // target of 12.
    EXPECT_EQ(Progress(), "12/12");
    EXPECT_FALSE(IsShown("goalChestHand"));
    Tap("goalsChestButton/buttonInfo");
    Wait(0.6);
    Shot("goals-panel");
    // One check for the opened chest and one lock for the third; the second is ready and has
    // neither.
    EXPECT_EQ(game->FindAll("PanelGoalsChests/checks").size(), 1U);
    EXPECT_EQ(game->FindAll("PanelGoalsChests/locks").size(), 1U);
    Tap("PanelGoalsChests/closeButton");
    OpenChest();
    OpenChest();
    // The daily gifts reminder set above for the same midnight is one of the two and must not be
    // replaced.
    EXPECT_EQ(RemindersAt(midnight), 2);

    Track().AddGoals(/*isP1=*/false);
    EXPECT_EQ(Track().goals, 0);
    EXPECT_EQ(ReloadBar(), 0);
    game->SetClock(midnight.AddHours(-1));
    Wait(0.1);
    // The bar was at 0 on closing. Three quarters with one hour to go fits an even fill over a
    // four-hour wait.
    EXPECT_NEAR(ReloadBar(), 0.75F, 0.001F);
    Shot("goals-closed");
    KickOff();
    EXPECT_FALSE(IsShown("goalsChestButton"));
    MenuDirector::instance->GoHome();

    Tap("goalsChestButton/buttonInfo");
    Wait(0.6);
    Shot("goals-panel-closed");
    // Midnight comes while the info panel is open, and the track must still reopen, back at the
    // first target.
    game->SetClock(midnight);
    Wait(0.2);
    EXPECT_FALSE(IsShown("reloadBack"));
    EXPECT_FALSE(IsShown("locker"));
    EXPECT_EQ(Progress(), "0/6");
}

}  // namespace
}  // namespace kolbrix
