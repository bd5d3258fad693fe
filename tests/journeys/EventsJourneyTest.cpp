/*
 * Plays the game's events by taps, from the home screen through intro, choice of rival or club,
 * match page and match, back to the events screen. The wall clock in the options picks the event
 * that runs, so a test sets it before launching. The fixture's helpers open the events screen, end
 * a match with a given result and check that the event is over. Where only the outcome of a win
 * matters, tests write to the event manager directly instead of playing. A further launch within a
 * test shows what has been saved.
 */
#include "core/data/Content.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "engine/text/Localization.h"
#include "match/MatchFixture.h"
#include "progression/events/PanelEvents.h"
#include "services/analytics/PersistentDataObject.h"
#include "support/Chests.h"

namespace kolbrix {
namespace {

// Start times for the tests that need a certain event; each is given to the wall clock before the
// first launch.
const DateTime kAutumnDerby(2027, 10, 17, 10);
const DateTime kWinterCup(2027, 12, 2, 10);
const DateTime kFrostCrown(2027, 12, 13, 10);

class EventsJourneyTest : public MatchFixture {
protected:
    // Looked up through the profile at every call, so a test that launches twice holds no pointer
    // from its first launch.
    static EventManager& Event() { return *Profile().eventManager; }

    /// The weekly event runs unless `options` has another date.
    void OpenEvents(const Action& adjust = {}) {
        LaunchHome(adjust);
        Tap("eventsButton");
    }

    // With a rival already selected, the intro's button leads straight to the match page instead
    // of the choice of rivals. The caller's changes run after that and may override it. They are
    // called without a check for emptiness, so a caller with nothing to change passes an empty
    // lambda.
    void OpenHillMatchPage(const Action& adjust) {
        OpenEvents([&adjust] {
            Event().selectedRival = 0;
            adjust();
        });
        Tap("playIntroButton");
    }

    // The pause comes before the picture so that it is not taken in the middle of a transition.
    void Look(const std::string& name) {
        Wait(0.8);
        Shot(name);
    }

    /// From the start of a match back to the events screen.
    void Finish(bool win) {
        // The opponent is switched off first, so that it does not play while the result is being
        // set.
        Brain().SetEnabled(false);
        ASSERT_TRUE(WaitForState(State::PLAYING));
        // Nine to nil either way leaves no draw, and with no time left the match ends on that
        // score.
        Director().SetScore1(win ? 9 : 0);
        Director().SetScore2(win ? 0 : 9);
        Director().SetTimeLeft(0);
        while (!CanTap("homeButton") && !IsShown("PanelEvents")) PassResult();
        Tap("homeButton");
        Wait(0.6);
        // Chest and reward box are both optional here, since not every result brings them;
        // whichever is up has to be cleared before the events screen can be used.
        if (IsShown("PanelOpenChest")) {
            ASSERT_TRUE(CollectChest(*game));
        }
        if (IsShown("PanelGetReward")) Tap("PanelGetReward/acceptButton");
        Wait(0.6);
    }

    // Takes one step through the result screens and is called until the home button can be tapped.
    // When nothing can be tapped in time it throws, which keeps the loop in Finish from running
    // for ever.
    void PassResult() {
        const auto next = [this] { return CanTap("homeButton") || CanTap("nextButton") || CanTap("AdCard/close"); };
        if (!game->WaitUntil(next)) throw std::runtime_error("the result cannot be left");
        // The ad card goes first. Returning after it lets the next call look afresh at what it
        // uncovered.
        if (CanTap("AdCard/close")) return Tap("AdCard/close");
        if (!CanTap("homeButton")) Tap("nextButton");
    }

    void ExpectHomeWithTheEventOver() {
        Wait(1.5);
        EXPECT_FALSE(PanelEvents::IsIntantiate());
        EXPECT_TRUE(IsBarInView());
        // The button is still there once the event is over, but it answers with a toast instead of
        // opening the screen.
        Tap("eventsButton");
        EXPECT_EQ(Toast(), Tr("Event_Finished"));
    }

    // Finding the node is not enough, because the bar can exist while it is moved out past the
    // screen's zero edge. A bar without nodes counts as out of view.
    bool IsBarInView() {
        const std::vector<Driver::UiNode> nodes = game->FindAll("TopButtons/gems/label");
        return !nodes.empty() && nodes.front().rect.Center().y > 0;
    }
};

TEST_F(EventsJourneyTest, ClimbsTheWeeklyHill) {
    // The gems pay for the tickets that the climb uses up further on.
    OpenEvents([] { Profile().SetGems(1000); });
    Wait(1.6);
    Look("hill-intro");
    Tap("playIntroButton");
    Look("hill-rivals");
    Tap("selectableRivals/button", 0);
    Look("hill-match");

    // A loss costs the ticket and keeps the rival.
    const std::vector<int> firstRivals = Event().eventRivals;
    Tap("playButton");
    EXPECT_EQ(Director().idRivalEvent, firstRivals[0]);
    EXPECT_EQ(Director().idPlayerEvent, kStar);
    Finish(/*win=*/false);
    EXPECT_EQ(Event().tickets, 2);
    EXPECT_FALSE(IsBarInView());
    Tap("playButton");
    Finish(/*win=*/true);
    EXPECT_EQ(Profile().gold(), 1100);
    EXPECT_NE(Event().eventRivals, firstRivals);

    // Starts at 1 because the win above was the first step. The remainder walks through the three
    // rivals: step 1 takes the second, step 2 the third, step 3 the first.
    for (int step = 1; step < EventManager::StepCount(); ++step) {
        ASSERT_EQ(Event().eventProgress, step);
        Tap("selectableRivals/button", step % 3);
        Tap("playButton");
        // Without a ticket the play button opens the shop instead of the match, so it has to be
        // tapped again after buying.
        if (IsShown("panelBuyTickets")) {
            Tap("buyButton");
            Tap("playButton");
        }
        Finish(/*win=*/true);
    }
    ExpectHomeWithTheEventOver();
}

TEST_F(EventsJourneyTest, TheHillsDetailsLeaveTheStadiumsBigScreenInSightFromTabletToUltrawide) {
    // The backdrop covers the screen; the frame of its big screen reaches this far right of its middle.
    constexpr float kBackdropWidth = 2560;
    constexpr float kBackdropHeight = 1440;
    constexpr float kBigScreenRight = 170;
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        options.engine.width = width;
        options.engine.height = height;
        OpenEvents();
        Wait(1.6);
        Look("hill-intro-" + std::to_string(width));
        // The larger ratio is the one that lets the backdrop cover the whole screen. At 1024x768
        // the ratios are 0.4 and 0.533, so the details may start no further left than 512 + 170 *
        // 0.533, about 603. At 1280x720 both are 0.5 and the limit is 725.
        const float scale = std::max(static_cast<float>(width) / kBackdropWidth, height / kBackdropHeight);
        const Rect details = game->FindAll("eventKingOfTheHill/panelRight").front().rect;
        EXPECT_GE(details.min.x, width / 2.0F + kBigScreenRight * scale) << width << "x" << height;
    }
}

TEST_F(EventsJourneyTest, TheMatchPagesPillsKeepApartInEveryLanguageFromTabletToUltrawide) {
    const std::tuple<int, int, int> kShapes[] = {{1024, 768, 80}, {1280, 720, 0}, {2520, 1080, 80}};
    for (const auto& [width, height, notch] : kShapes) {
        for (const char* locale : {"en-US", "es-ES", "fr-FR", "pt-PT"}) {
            options.engine.width = width;
            options.engine.height = height;
            options.engine.notch = notch;
            options.engine.locale = locale;
            // Each of the twelve pairs of shape and language starts over. The options are filled
            // in first, so that the launch that follows takes them.
            StartAfresh();
            // A ticket short, so that the pill ends in the sign that more can be had.
            OpenHillMatchPage([] { Event().tickets = 1; });
            Look(fmt::format("hill-pills-{}-{}", width, locale));
            // All that is drawn of a pill, its icons and signs as well.
            const auto outline = [this](const std::string& names) {
                const Driver::UiNode pill = game->FindAll(names).front();
                // Starts from the pill's own rectangle and grows it by every node below it. The
                // slash in the prefix keeps out a neighbour whose name merely begins with the same
                // letters.
                Rect all = pill.rect;
                for (const Driver::UiNode& part : game->Ui()) {
                    if (!part.path.starts_with(pill.path + '/')) continue;
                    all = {glm::min(all.min, part.rect.min), glm::max(all.max, part.rect.max)};
                }
                return all;
            };
            // Checked before measuring, because the outline takes the first node found and there
            // must be one.
            ASSERT_TRUE(IsShown("panelPlayMatches/ticketsButtonMatches"));
            const Rect tickets = outline("panelPlayMatches/ticketsButtonMatches");
            ASSERT_TRUE(IsShown("ticketsButtonMatches/plus"));
            for (const char* names : {"panelPlayMatches/safe/caption", "panelPlayMatches/matchesAmount"}) {
                EXPECT_FALSE(outline(names).Overlaps(tickets)) << names << " in " << locale << " at " << width;
            }
            // In the middle of the header's free room, which on a wide screen is far from the screen's.
            const float countEnd = outline("panelPlayMatches/matchesAmount").max.x;
            const std::vector<Driver::UiNode> close = game->FindAll("panelPlayMatches/closeEventButton");
            ASSERT_FALSE(close.empty());
            const float closeStart = close.front().rect.min.x;
            // Two hundredths of the width are allowed, about 20 at 1024 and 50 at 2520.
            EXPECT_NEAR(tickets.Center().x, (countEnd + closeStart) / 2, 0.02F * width) << locale << " at " << width;
        }
    }
}

TEST_F(EventsJourneyTest, PlaysTheDerbyForTheSecondClub) {
    options.engine.wallClock = kAutumnDerby;
    OpenEvents();
    Wait(1.2);
    Look("derby-intro");
    EXPECT_TRUE(CanTap("PanelEvents/closeButton"));
    ASSERT_TRUE(WaitFor("panelSelectTeam"));
    Look("derby-teams");
    EXPECT_FALSE(IsShown("PanelEvents/closeButton"));
    // The first choice is called off, to show that cancelling leads back to the clubs and leaves
    // the other one free to be picked.
    Tap("teamAwayButton");
    Tap("cancelButton");
    Tap("teamLocalButton");
    Look("derby-confirm");
    Tap("confirmButton");
    EXPECT_EQ(Event().eventSelectedTeam, "BAR");

    for (const auto& step : GameInfo().eventData->GetChainChallengeEvent()->matchList) {
        Look("derby-match" + std::to_string(step.day));
        EXPECT_EQ(TextOf("progressionMatches"), std::to_string(step.day) + "/7");
        Tap("playButton");
        // The event's data is written from the first club's side. Playing for the second one swaps
        // the two footballers: the rival of the data is the player here, and the player of the
        // data is the opponent.
        EXPECT_EQ(Director().idPlayerEvent, step.rivalConfiguration.rivalID);
        EXPECT_EQ(Director().idRivalEvent, step.playerConfiguration.playerID);
        EXPECT_EQ(Director().powerUpsRival, step.powerUpsRival);
        Finish(/*win=*/true);
    }
    ExpectHomeWithTheEventOver();
}

TEST_F(EventsJourneyTest, AWinFromBeforeAKillIsPaidOnceAndCutsTheIntroShort) {
    options.engine.wallClock = kWinterCup;
    OpenEvents();
    Wait(1.2);
    Look("cup-intro");
    Tap("teamLocalButton");
    Tap("confirmButton");
    Look("cup-match");
    // Stands for a match won just before the game is killed: progress is recorded, but the prize
    // has not been collected on the events screen.
    Event().AddProgress();

    OpenEvents();
    // Much shorter than the wait for the intro above, so the match page must already be up by now.
    Wait(0.2);
    EXPECT_EQ(TextOf("progressionMatches"), "2/5");
    EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::source_id), "EVENTS_CHAINCHALLENGE_SEV_BET");
    // A second launch with nothing new won. The gold checked below would be higher if the prize
    // were paid again.
    OpenEvents();
    Wait(0.5);
    EXPECT_EQ(Profile().gold(), 1300);

    Tap("PanelEvents/closeButton");
    Wait(4);
    EXPECT_FALSE(PanelEvents::IsIntantiate());
    EXPECT_TRUE(IsBarInView());
}

TEST_F(EventsJourneyTest, AWinWithoutAValidRivalPaysTheFirstAndAPrizeOfNothingStillCounts) {
    options.engine.wallClock = kFrostCrown;
    LaunchHome();
    Event().canClaimEventReward = true;
    // Seven is beyond the rivals on offer, so the prize has to fall back on the first.
    Event().selectedRival = 7;
    Tap("eventsButton");
    Look("frost-rivals");
    EXPECT_EQ(Profile().gold(), 1200);
    Tap("panelSelectRival/closeButton");
    Wait(1);
    EXPECT_FALSE(PanelEvents::IsIntantiate());

    // Index 1 is the second step, the one that comes after the step just paid. Its prize is
    // changed in the loaded data to a type that brings up no reward box, yet the step must still
    // count, which the progress of 2 at the end confirms.
    GameInfo().eventData->kingOfTheHillList[0].matchList[1].rivals[0].rewardType = Structs::RewardType::Accesory;
    Event().AddProgress();
    Tap("eventsButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PanelGetReward"));
    OpenEvents();
    Wait(1.6);
    Look("frost-intro");
    EXPECT_EQ(Event().eventProgress, 2);
}

TEST_F(EventsJourneyTest, BothSidesOfAHillMatchCanBeChanged) {
    OpenHillMatchPage([] {});
    Tap("rightPlayerButton");
    // Leaving the choice without picking must keep the match page usable, so the same button is
    // tapped again.
    Tap("panelSelectRival/closeButton");
    Tap("rightPlayerButton");
    Tap("selectableRivals/button", 2);

    Tap("leftPlayerButton");
    Wait(1);
    // Set through the profile in place of a tap on a card; the match page has to take up the new
    // player when the team panel closes.
    Profile().SetSelectedPlayer(kCustomPlayerId);
    Tap("PanelTeam/closeButton");
    Wait(1.5);
    EXPECT_FALSE(IsBarInView());
    Tap("playButton");
    EXPECT_EQ(Director().idPlayerEvent, kCustomPlayerId);
    EXPECT_EQ(Director().idRivalEvent, Event().eventRivals[2]);
}

TEST_F(EventsJourneyTest, TicketsComeFromAWholeVideoOrFromGems) {
    OpenHillMatchPage([] {
        Event().tickets = 0;
        Profile().SetGems(25);
    });
    Tap("playButton");
    Look("hill-tickets");
    EXPECT_TRUE(IsBarInView());
    EXPECT_EQ(TextOf("buyAmount"), "+3");
    Tap("buyButton");
    EXPECT_EQ(Toast(), Tr("Label_NotEnoughGems"));
    EXPECT_TRUE(IsToastClearOfDialog("panelBuyTickets", {"content/videoOffer", "content/gemsOffer"}));
    Look("hill-tickets-too-few");

    // Closing the ad at once must give nothing, even after a while. The second video is left to
    // run for four seconds and gives one ticket.
    Tap("videoButton");
    Tap("AdCard/close");
    Wait(3);
    EXPECT_EQ(Event().tickets, 0);
    Tap("videoButton");
    Wait(4);
    // The card may already be gone by itself, so it is tapped only if it is still there.
    if (CanTap("AdCard/close")) Tap("AdCard/close");
    Look("hill-one-ticket");
    EXPECT_EQ(Event().tickets, 1);
    EXPECT_FALSE(IsBarInView());

    // A high index puts the next video out of reach, so that the offer answers with the waiting
    // toast.
    Profile().giftsManager->dailyVideoIndex = 1000;
    Tap("ticketsButtonMatches");
    Tap("videoButton");
    EXPECT_EQ(Toast(), Tr("Label_WaitTime"));
    EXPECT_TRUE(IsToastClearOfDialog("panelBuyTickets", {"content/videoOffer", "content/gemsOffer"}));
    // The position is kept because the button may vanish with the first tap. Both taps land on the
    // same spot, and only one purchase may go through: from 1 ticket and 25 gems to 3 tickets and
    // 5 gems, read after a new launch.
    const Vec2 buy = game->FindTappable("buyButton")->rect.Center();
    game->Tap(buy);
    game->Tap(buy);
    LaunchHome();
    EXPECT_EQ(Event().tickets, 3);
    EXPECT_EQ(Profile().gems(), 5);
}

// One ticket short, both offers give "+1": their captions alone tell a video's single ticket from the gems' refill.
TEST_F(EventsJourneyTest, TheTwoTicketOffersSayWhatEachGivesInEveryLanguage) {
    OpenHillMatchPage([] { Event().tickets = GameInfo().economySettings->economyStat.maxTickets - 1; });
    const int most = GameInfo().economySettings->economyStat.maxTickets;
    for (const char* code : {"en", "es-ES", "fr-FR", "pt-BR"}) {
        Localization::Get().SetLanguage(code, /*remember=*/false);
        Tap("ticketsButtonMatches");
        Wait(0.5);
        // Equal amounts are the condition that gives the comparison of the captions below its
        // point.
        EXPECT_EQ(TextOf("videoAmount"), TextOf("buyAmount")) << code;
        const std::string one = TextOf("videoOffer/caption");
        const std::string refill = TextOf("gemsOffer/caption");
        EXPECT_NE(one, refill) << code;
        EXPECT_THAT(refill, testing::HasSubstr(std::to_string(most))) << code;
        Tap("panelBuyTickets/closeButton");
        Wait(0.5);
    }
}

TEST_F(EventsJourneyTest, MidnightRefillsTheTicketsAndChangesTheEventUnderTheOpenScreen) {
    options.engine.wallClock = DateTime(2027, 4, 15, 23, 30);
    OpenHillMatchPage([] { Event().tickets = 1; });
    // One node is drawn for each ticket in hand, so counting nodes counts tickets.
    EXPECT_EQ(game->FindAll("slot/ticketsMatches").size(), 1U);
    game->SetClock(DateTime(2027, 4, 16));
    Wait(0.2);
    EXPECT_EQ(game->FindAll("slot/ticketsMatches").size(), 3U);
    EXPECT_FALSE(IsShown("timerObjectMatches"));
    Tap("ticketsButtonMatches");
    // With all tickets there the button has nothing to offer and must not open the shop.
    EXPECT_FALSE(IsShown("panelBuyTickets"));

    // Spends a ticket so that the shop does open, and the change of event then happens underneath
    // an open dialog.
    Event().UseTicket(-1);
    Tap("ticketsButtonMatches");
    // A dated event waits for the end of the week's run, or for the next start.
    game->SetClock(DateTime(2027, 4, 19, 0, 0, 1));
    ASSERT_TRUE(WaitFor("eventChallengeChainDerby/panelSelectTeam"));
    EXPECT_FALSE(IsShown("eventKingOfTheHill"));
    EXPECT_FALSE(IsBarInView()) << "the bar goes with the ticket dialog";
    game->SetClock(DateTime(2027, 4, 23));
    ASSERT_TRUE(WaitFor("eventKingOfTheHill/panelIntro"));
    EXPECT_FALSE(IsShown("eventChallengeChainDerby"));
}

}  // namespace
}  // namespace kolbrix
