/*
 * Plays whole matches through the real interface and checks what the match screen, its banners,
 * the pause and the result screen show and pay. Most tests start with a rival who stands still, so
 * that scores and clock change only as the test directs. EndMatch forces a score and runs the
 * clock out, which leads through the final banner to the result. Several tests then launch the
 * game again to compare the saved profile with what the screen promised. The waits are tuned to
 * banners and fades, so changing one can move a check to another moment.
 */
#include <filesystem>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/data/StadiumsSettings.h"
#include "core/profile/SaveKeeper.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"
#include "match/MatchFixture.h"
#include "match/screens/MessageManager.h"
#include "match/screens/PanelDebug.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;

class MatchScreensTest : public MatchFixture {
protected:
    static PanelGame& Screen() { return *Director().panelGame; }
    static MessageManager& Banners() { return *match::Scene().messageManager; }

    /// Up to the result screen, with any advert out of the way. `banner` names a picture of the final banner.
    void EndMatch(int score1, int score2, const std::string& banner = {}) {
        // The scores go in before the clock reaches zero, because the result is drawn from them.
        // Whatever was scored in play is overwritten.
        Director().SetScore1(score1);
        Director().SetScore2(score2);
        Director().SetTimeLeft(0);
        // The final banner is still up at 1.4 seconds, the moment for its picture. An advert does
        // not follow every match, hence the check before closing it.
        Wait(1.4);
        if (!banner.empty()) Shot(banner);
        Wait(0.6);
        if (IsShown("AdCard")) Tap("AdCard/close");
        Wait(1);
    }

    void WatchVideo() {
        Tap("multiplyButton");
        Wait(5);
        if (IsShown("AdCard")) Tap("AdCard/close");
        Wait(0.3);
    }

    static const StadiumsSettings::StadiumIndex& Stadium(std::size_t index) {
        return GameInfo().stadiumsSettings->stadiums.at(index);
    }
};

TEST_F(MatchScreensTest, KeysAndFingersPressTheSameButtons) {
    StartQuietMatch([] {
        Profile().powerUpsSlots = 5;
        Profile().selectedPowerUps = {0, 1, 2, 3, 4};
        for (CardPowerUp& card : Profile().cardsManager->listPowerUpsCards) card.amount = 12;
    });
    // Declared before `listener` and so destroyed after it; the callbacks hold a reference to this
    // list.
    std::vector<std::string> casts;
    const Object listener;
    EventsManager::OnLowShot.Add(&listener, [&](bool) { casts.emplace_back("low"); });
    EventsManager::OnHighShot.Add(&listener, [&](bool) { casts.emplace_back("high"); });
    EventsManager::OnJump.Add(&listener, [&](bool) { casts.emplace_back("jump"); });
    for (const char* key : {"J", "X", "Space"}) Press(key);
    for (const char* button : {"lowShotButton", "highShotButton", "jumpButton"}) Tap(button);
    EXPECT_THAT(casts, ElementsAre("low", "high", "jump", "low", "high", "jump"));

    // Left is let go while D is still down. Releasing one key must not cancel the direction that
    // another holds.
    game->Key("Left", true);
    game->Key("D", true);
    game->Key("Left", false);
    EXPECT_TRUE(User().movingRight) << "rolling from one key to the other";
    Input::Get().ReleaseAll();
    // The release reaches the footballer with the next frame, not within the call.
    Wait(Driver::kFrame);
    EXPECT_FALSE(User().movingRight);

    // Keys count from 1 and slots from 0: "2" spends one of the 12 cards of power-up 1, leaving
    // 11.
    Press("2");
    EXPECT_EQ(Profile().cardsManager->GetPowerUp(1)->amount, 11);
    Wait(2);
    Shot("hud");

    casts.clear();
    // After a goal the play is halted, so the shot key casts nothing and the power-up key spends
    // nothing.
    EventsManager::CastGoal(false);
    Press("J");
    Press("3");
    EXPECT_THAT(casts, testing::IsEmpty());
    EXPECT_EQ(Profile().cardsManager->GetPowerUp(2)->amount, 12);
}

TEST_F(MatchScreensTest, TheLastFingerDownSteersAndLiftingEitherStops) {
    StartQuietMatch();
    game->Finger(0, TouchPhase::Began, game->FindTappable("moveRightButton")->rect.Center());
    game->Finger(1, TouchPhase::Began, game->FindTappable("moveLeftButton")->rect.Center());
    EXPECT_TRUE(User().movingLeft);
    // Finger 0 still holds the right button, yet he stands still: lifting the later finger does
    // not hand control back to the earlier one.
    game->LiftFinger(1);
    EXPECT_FALSE(User().movingLeft || User().movingRight);
}

TEST_F(MatchScreensTest, ADirectionHeldThroughTheLineUpRunsFromTheKickOff) {
    StartQuietMatch();
    for (const bool keptDown : {true, false}) {
        game->Key("Right", true);
        // A goal brings on a new line-up without a new match. After two seconds his position is
        // taken as the mark from which any run is measured.
        EventsManager::CastGoal(false);
        Wait(2);
        const float mark = User().Position().x;
        if (!keptDown) game->Key("Right", false);
        ASSERT_TRUE(WaitForState(State::PLAYING));
        Wait(0.3);
        // One check serves both rounds: he must have passed the mark when the key stayed down, and
        // must not have when it was let go before the kick-off.
        EXPECT_EQ(User().Position().x > mark + 0.2F, keptDown);
        game->Key("Right", false);
    }
}

TEST_F(MatchScreensTest, TheScoreBoardLetsABallBehindItShowThrough) {
    options.engine.width = 1280;
    options.engine.height = 720;
    StartQuietMatch();
    // The ball starts at rest behind the board and drops out of its way, so the board fades at
    // first and must then return to exactly full opacity.
    PutBall({1.5F, 4.4F});
    Wait(0.15);
    Shot("ball-behind-board");
    EXPECT_LT(Screen().scoreBoard->alpha, 0.5F);
    Wait(0.7);
    EXPECT_EQ(Screen().scoreBoard->alpha, 1);
}

TEST_F(MatchScreensTest, CountsDownAndAnnouncesGoals) {
    LaunchHome();
    Brain().SetEnabled(false);
    // KickOff would wait until play begins and so miss the countdown; its steps are repeated here
    // without that wait.
    Profile().PrepareMatch();
    MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
    // Half a second in, each later look falls in the middle of a number: 3 at 0.5, 2 at 1.5, 1 at
    // 2.5, and the start of play by 3.5.
    Wait(0.5);
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("Message/text"), number);
        EXPECT_EQ(Director().gameState, State::PREPARATION);
        Shot("banner-count");
        Wait(1);
    }
    Shot("banner-go");
    EXPECT_EQ(Director().gameState, State::PLAYING);
    // Each letter has a colour of its own, its red rising by 30: hex 1e, 3c and 5a are 30, 60 and
    // 90.
    EXPECT_EQ(Banners().activeMessages.at(0)->text->GetText(),
              "<Color=#1e4C1F>G</color><Color=#3c4C1F>O</color><Color=#5a4C1F>!</color>");

    // More goals than there are banners, so that each is used for both sides.
    for (int goal = 0; goal < 6; ++goal) {
        // Odd rounds are the rival's goals. A banner reused from the other side must not keep that
        // side's effect.
        const bool byRival = goal % 2 == 1;
        ASSERT_TRUE(WaitForState(State::PLAYING));
        Wait(0.8);
        EXPECT_THAT(Banners().activeMessages, testing::IsEmpty());
        EventsManager::CastGoal(byRival);
        Wait(0.7);
        EXPECT_EQ(IsShown("goalP1Vfx"), !byRival);
        if (!byRival) Shot("banner-goal");
    }
}

TEST_F(MatchScreensTest, TheFinalBannerOutlivesAClearedOneAndTheMatchScreen) {
    StartQuietMatch();
    bool goalBannerEnded = false;
    Banners().ShowGoal(false, [&] { goalBannerEnded = true; });
    Wait(1.5);
    Director().SetTimeLeft(0);
    Wait(1.4);
    Shot("banner-final");
    ASSERT_EQ(Banners().activeMessages.size(), 1U);
    EXPECT_EQ(TextOf("Message/text"), Tr("Match_TIE"));
    Wait(1.5);
    EXPECT_FALSE(IsShown("Message"));
    // The goal's banner was cleared rather than run to its end, and clearing drops the callback
    // instead of calling it.
    EXPECT_FALSE(goalBannerEnded);
}

TEST_F(MatchScreensTest, TheClockRoundsUpAndItsAlarmEndsWithTheMatch) {
    StartQuietMatch();
    Director().SetTimeLeft(4.2F);
    // 4.2 seconds show as 5. After the wait of 3.5 about 0.7 remain, when the alarm is lit.
    EXPECT_EQ(Screen().timeText->GetText(), "5");
    Wait(3.5);
    Shot("alarm");
    EXPECT_GT(Screen().timeAlarm->alpha, 0.5F);
    ASSERT_TRUE(WaitForState(State::FINISH));
    MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
    // Just into the next countdown the alarm must be out and the clock full, with nothing left
    // over from the last match.
    Wait(0.3);
    EXPECT_EQ(Screen().timeAlarm->alpha, 0);
    EXPECT_EQ(TextOf("timeText"), "90");
    Press("Escape");
    EXPECT_EQ(Time::Scale(), 1) << "no pause in the countdown";
}

TEST_F(MatchScreensTest, ThePauseHoldsTheMatchAndItsKeys) {
    StartQuietMatch();
    Wait(1.2);
    Press("Escape");
    const float timeLeft = Director().timeLeft();
    Wait(1);
    Tap("musicButton");
    EXPECT_EQ(TextOf("labMusic"), "Off");
    EXPECT_FALSE(GameManager::instance->isMusicOn);
    Shot("pause");
    Press("1");
    // The power-up is still ready, so the key did not spend it during the pause.
    EXPECT_TRUE(IsShown("powerUpReadyVFX"));

    Tap("giveUpButton");
    // Escape must not resume play while the question is open: "no" can still be tapped and the
    // clock has not moved. The next Escape does resume it.
    Press("Escape");
    Tap("noButton");
    EXPECT_EQ(Director().timeLeft(), timeLeft);
    Press("Escape");
    Wait(0.5);
    EXPECT_LT(Director().timeLeft(), timeLeft);

    Tap("pauseButton");
    Tap("giveUpButton");
    Tap("yesButton");
    ASSERT_TRUE(WaitFor("PanelGameover"));
    EXPECT_EQ(Time::Scale(), 1);
    // Giving up at 0-0 counts as a 3-0 defeat, and the time scale is back to 1 for the result.
    EXPECT_EQ(PanelGameover::instance->score2->GetText(), "3");

    // The dialog was still closing when the match screen went.
    KickOff();
    EXPECT_FALSE(IsShown("PanelSettingsGame"));
    EXPECT_TRUE(CanTap("jumpButton"));
}

TEST_F(MatchScreensTest, TheResultShowsAndMultipliesWhatWasPaid) {
    // One cup short of the second stadium, so this win unlocks it. The win itself is still paid at
    // the rates of stadium 0.
    StartQuietMatch([] { Profile().SetCups(Stadium(1).unlockCups - 1); });
    const int goldBefore = Profile().gold();
    EndMatch(4, 2, "banner-victory");
    Shot("result-win");
    EXPECT_TRUE(IsShown("stadiumBack"));
    EXPECT_EQ(TextOf("cupsText"), "+" + std::to_string(Stadium(0).winCups));
    EXPECT_EQ(TextOf("goldText"), "+" + std::to_string(Stadium(0).winGold));
    // Drops the sign in front of the number, so that "x3" would give 3. The multiplied sum
    // replaces the plain reward and does not come on top of it.
    int gold = goldBefore + Stadium(0).winGold * std::stoi(TextOf("multiplyText").substr(1));
    WatchVideo();
    EXPECT_EQ(Profile().gold(), gold);
    EXPECT_FALSE(IsShown("multiplyButton"));

    const int cups = Profile().cups();
    Tap("PanelGameover/careerButton");
    Wait(1);
    Shot("result-career");
    // Looking at the career must not pay the cups again.
    EXPECT_EQ(Profile().cups(), cups);
    Tap("retryButton");
    ASSERT_TRUE(WaitForState(State::PLAYING));

    EndMatch(1, 1);
    Shot("result-tie");
    EXPECT_FALSE(IsShown("stadiumBack"));
    // A tie pays a third of the win, rounded down before it is multiplied: a reward of 100 at 3
    // times would give 33 * 3 = 99. The retry is played in the newly unlocked stadium 1.
    gold += Stadium(1).winGold / 3 * std::stoi(TextOf("multiplyText").substr(1));
    WatchVideo();
    LaunchHome();
    EXPECT_EQ(Profile().gold(), gold) << "saved at once";
}

TEST_F(MatchScreensTest, ASaveThatFailsInPlayIsToldOnTheResultAndTheResultIsKeptOnceThereIsRoom) {
    StartQuietMatch();
    const int cups = Profile().cups();
    Preferences::Get().FailWrites(true);
    // This write fails in mid-match, and the notice about it has to wait for the result screen.
    EXPECT_FALSE(Preferences::Get().SetInt("written in play", 1));
    Wait(3);
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel")) << "not over the pitch";

    EndMatch(3, 0);
    EXPECT_EQ(TextOf("PanelCustomMessage/message"), Tr("SaveFailedFullText"));
    Tap("PanelCustomMessage/okButton");
    Preferences::Get().FailWrites(false);
    // Longer than one retry interval, so the held-back result is saved before the game is started
    // again.
    Wait(SaveKeeper::kRetrySeconds + 1);
    LaunchHome();
    EXPECT_EQ(Profile().cups(), cups + Stadium(0).winCups);
}

TEST_F(MatchScreensTest, AChestClaimedOnTheResultOpensOverItAndLeadsBack) {
    LaunchHome();
    Tap("buttonMatch");
    ASSERT_TRUE(WaitForState(State::PLAYING, 20));
    Wait(6);
    EndMatch(5, 0);
    Tap("PanelGameover/careerButton");
    Wait(1);
    Tap("PanelGameover/careerRewardItems");
    Wait(2);
    EXPECT_FALSE(CanTap("homeButton"));
    // The number of taps depends on what the chest holds, so the loop goes on until the rewards
    // can be taken, turning down any offer on the way, and gives up after 40.
    for (int taps = 0; taps < 40 && !CanTap("getRewardsButton"); ++taps) {
        game->Tap(CanTap("noThanksButton") ? "noThanksButton" : "PanelOpenChest");
        Wait(1);
    }
    Tap("getRewardsButton");
    Tap("homeButton");
    Wait(1.5);
    EXPECT_TRUE(CanTap("buttonMatch"));
}

TEST_F(MatchScreensTest, ALossAndAnEventOfferNoGold) {
    StartQuietMatch();
    EndMatch(0, 2);
    Shot("result-loss");
    // loseCups is a positive amount; the minus sign is added for display.
    EXPECT_EQ(TextOf("cupsText"), std::to_string(-Stadium(0).loseCups));
    EXPECT_FALSE(IsShown("goldBack"));
    EXPECT_FALSE(IsShown("multiplyButton"));
    Tap("homeButton");

    KickOff();
    // Set after the kick-off, which suffices because the result screen reads it when the match
    // ends.
    Director().isEventMatch = true;
    EndMatch(3, 0);
    Shot("result-event");
    for (const char* hidden : {"cupsBack", "goldBack", "multiplyButton"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
}

TEST_F(MatchScreensTest, TheDebugPanelIsHiddenAndForcesAResult) {
    StartQuietMatch();
    EXPECT_FALSE(IsShown("panelDebug"));
    Screen().panelDebug->SetActive(true);
    Screen().panelDebug->difficultySlider->SetValue(0.625F);
    // 0.625 is exact in binary, a true tie at two decimals, and the text takes the lower 0.62.
    EXPECT_EQ(TextOf("difficultyText"), "0.62");
    Shot("debug-panel");
    Tap("shotButton");
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/Screenshot_00.png"));
    Tap("winButton");
    ASSERT_TRUE(WaitForState(State::FINISH));
    EXPECT_EQ(Director().score1(), 50);
    EXPECT_EQ(Director().score2(), 2);
}

TEST_F(MatchScreensTest, TheStadiumsNameOnItsStandsIsInThePlayersLanguageAndFollowsAChange) {
    options.engine.locale = "es-ES";
    StartQuietMatch();
    Shot("stadium-name-es");
    EXPECT_EQ(TextOf("stadium/sign/stadiumName"), "PARQUE DE LOS FAROLES");
    // Changed during the match, and the sign must follow without a restart. As it is not
    // remembered, the launches below are in Spanish again.
    Localization::Get().SetLanguage("fr-FR", /*remember=*/false);
    Wait(0.1);
    Shot("stadium-name-fr");
    EXPECT_EQ(TextOf("stadium/sign/stadiumName"), "PARC DES LANTERNES");

    // Another stadium's own name and colours; the cove's stands carry none.
    const std::pair<int, std::string> kStadiums[] = {{3, "CÚPULA AURORA"}, {1, ""}};
    for (const auto& [index, name] : kStadiums) {
        StartQuietMatch([index] { Profile().SetStadiumIndex(index); });
        EXPECT_EQ(TextOf("stadium/sign/stadiumName"), name) << index;
    }
}

}  // namespace
}  // namespace kolbrix
