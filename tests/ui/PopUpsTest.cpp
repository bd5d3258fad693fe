/*
 * Drives the home screen through the test driver to check which pop-up opens, in what order, and
 * what the profile remembers of it. The base fixture sets the profile in a launch callback, so the
 * home already sees it when it decides what to show. SellOut empties the rotation, a test then
 * puts single things back on sale, and popUpTurn holds the place where the rotation goes on. The
 * sign-on fixture adds the longer route to the star's toast, which its tests follow frame by
 * frame. Pop-ups open after a pause, so a check made without waiting would prove nothing.
 */
#include <fmt/format.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/Content.h"
#include "engine/render/Stage.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/account/Services.h"
#include "services/analytics/PersistentDataObject.h"
#include "shop/offers/HandOut.h"
#include "support/Chests.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/panels/PanelNotifications.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

using Turn = Structs::PopUpTurn;
using State = Structs::RateUsStates;

class PopUpsTest : public HomeTest {
protected:
    // Set in the constructor because the launch in a test's body must already find it true.
    PopUpsTest() { withPopUps = true; }

    /// With nothing on sale and no videos left, the rotation has nothing to show.
    static void SellOut() {
        // A test reopens one source by changing the field behind it. The video index is put at the
        // count of gift phases, one past the last, and 0 makes videos available again. The
        // tutorial flag is not touched here, so a test that clears it gets no help from a second
        // call.
        PlayerManager& profile = Profile();
        profile.characterOfferBought = true;
        profile.expressOfferPassed = true;
        profile.endWelcomeOffer = DateTime::Now();
        profile.nextLegendaryOffer = DateTime::Now().AddSeconds(3600);
        profile.giftsManager->dailyVideoIndex = Count(GameInfo().giftsData->giftPhases);
        for (CardPlayer& card : profile.cardsManager->listPlayerCards) card.owned = true;
        Services::instance->puedoAbrirQuarn = false;
    }

    void LaunchWithWins(int wins) {
        // The callback runs on a relaunch too, over the profile that was saved, so the answers
        // given to the rating question outlive it. Two wins bring up that question and one does
        // not.
        LaunchHome([wins] {
            SellOut();
            Profile().statisticsManager->winMatches = wins;
        });
        Wait(1.5);
    }

    void ComeHomeAgain() {
        Wait(1);
        // Opening the main panel makes the pop-ups be considered again within the same launch. The
        // wait after it gives one time to open, so that finding none means something.
        MenuDirector::instance->panelMenu->OpenPanelMain(0.5F);
        Wait(1.5);
    }

    /// What draws anything after the toast and across it, in the order in which the frame is drawn.
    static std::vector<std::string> DrawnOverTheToast() {
        const Node& toast = MenuDirector::instance->panelNotifications->notification->GetNode();
        const std::vector<Placement>& placements = Service<Stage>().Collect();
        const auto isToast = [&toast](const Placement& placement) { return placement.node == &toast; };
        // The toast is recognised by its node. If it is not being drawn, the result is as empty as
        // when nothing covers it, so callers ask while the toast's text is shown.
        const auto found = std::ranges::find_if(placements, isToast);
        std::vector<std::string> over;
        if (found == placements.end()) return over;
        const Rect area = found->VisibleBounds();
        // Begins after the toast, since what is drawn earlier cannot cover it. The toast's own
        // children also come later and are passed over, as are nodes that paint nothing.
        for (auto placement = found + 1; placement != placements.end(); ++placement) {
            const bool isTheToasts = placement->node->IsWithin(toast);
            if (!isTheToasts && placement->Painted() && placement->VisibleBounds().Overlaps(area)) {
                over.push_back(placement->node->Path());
            }
        }
        return over;
    }

    std::vector<std::string> ShownPopUps() {
        std::vector<std::string> popUps;
        // The result follows the order of this array, not the order of opening. A panel that is
        // not listed here goes unnoticed by the tests that expect an exact list, so a new pop-up
        // belongs in it.
        for (const char* popUp : {"PanelCorvanaApps", "panelRegistro", "panelRegalo", "PanelOpenChest", "PanelOffers",
                                  "PanelRewards", "PanelRateUs"}) {
            if (IsShown(popUp)) popUps.emplace_back(popUp);
        }
        return popUps;
    }
};

TEST_F(PopUpsTest, TheRotationShowsTheFirstTurnThatHasSomething) {
    // The rotation starts at from, shown names the one panel expected, with an empty text for
    // none, and next is the turn the profile must hold afterwards.
    struct Case {
        const char* name;
        Turn from;
        Action putOnSale;
        std::string shown;
        Turn next;
    };
    const Action videos = [] { Profile().giftsManager->dailyVideoIndex = 0; };
    const Action team = [] {
        // The card is given up before the offer is generated, so the offer is made for a player
        // who lacks it.
        Profile().cardsManager->GetPlayerCard(152)->owned = false;
        Profile().GenerateTeamOffer(/*withSave=*/false);
    };
    const Action express = [] { Profile().expressOfferPassed = false; };
    const Action welcome = [] { Profile().endWelcomeOffer = DateTime::Now().AddSeconds(9); };
    const Action legendary = [] { Profile().nextLegendaryOffer = {}; };
    const Action star = [] { Profile().characterOfferBought = false; };
    const Action events = [&] { videos(), MenuDirector::instance->panelMenu->OpenEventsPanel(); };
    // In the star case Videos2 has nothing, the rotation wraps to SpecialOffer, shows
    // offerCharacter and stores TeamOffer. With no star on sale the team's turn is passed over
    // although its offer exists, so the videos show and ExpressOffer is stored. The last two cases
    // show nothing and stay at Videos2: a showing that is blocked does not use up the turn. The
    // tutorial case has to stay last, because SellOut does not set tutorialDone back.
    const Case cases[] = {
        {"nothing: eight turns are examined", Turn::SpecialOffer, [] {}, "", Turn::Videos1},
        {"no star skips the team", Turn::SpecialOffer, [&] { team(), videos(); }, "PanelRewards", Turn::ExpressOffer},
        {"team", Turn::TeamOffer, [&] { team(), express(); }, "offerTeam", Turn::Videos0},
        {"no videos skip nothing", Turn::Videos0, express, "offerExpress", Turn::WelcomeOffer},
        {"welcome", Turn::WelcomeOffer, welcome, "offerWelcome", Turn::Videos1},
        {"legendary", Turn::LegendaryOffer, [&] { legendary(), express(); }, "offerLegendary", Turn::Videos2},
        {"star", Turn::Videos2, [&] { star(), express(); }, "offerCharacter", Turn::TeamOffer},
        {"the last turn wraps", Turn::Videos2, videos, "PanelRewards", Turn::SpecialOffer},
        {"not over an event", Turn::Videos2, events, "", Turn::Videos2},
        {"not in the tutorial", Turn::Videos2, [&] { videos(), Profile().tutorialDone = false; }, "", Turn::Videos2},
    };
    LaunchWithWins(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SellOut();
        test.putOnSale();
        Profile().popUpTurn = test.from;
        PopUpManager::instance->ShowPopUp();
        Wait(1);
        EXPECT_EQ(NameOf(Profile().popUpTurn), NameOf(test.next));
        for (const char* popUp : {"PanelRateUs", "PanelRewards", "offerTeam", "offerExpress", "offerWelcome",
                                  "offerLegendary", "offerCharacter"}) {
            // The expected name is a std::string, so this compares text and not pointers. The
            // panels that are not expected are checked to be closed in the same pass.
            EXPECT_EQ(IsShown(popUp), popUp == test.shown) << popUp;
        }
        // A case that shows nothing may leave no button to tap. Whatever did open has to go before
        // the next case, or it would be counted there.
        if (CanTap("closeButton")) Tap("closeButton");
        Wait(1.5);
    }
}

TEST_F(PopUpsTest, NothingPopsUpOverAMatchThatWasStartedFirst) {
    // LaunchWithWins is not used, because its wait would let the rating question open before the
    // match button is tapped.
    LaunchHome([] {
        SellOut();
        Profile().statisticsManager->winMatches = 2;
    });
    Tap("buttonMatch");
    Wait(2);
    EXPECT_FALSE(IsShown("PanelRateUs"));
}

TEST_F(PopUpsTest, AFanIsPaidOnceThenAskedAgainAtEachNewStadiumUntilTheyRate) {
    LaunchWithWins(2);
    Shot("rate-question");
    Tap("likeButton");

    // Quitting here must not cost the gems.
    LaunchWithWins(2);
    Shot("rate-reward");
    Tap("claimButton");
    Wait(3);
    Shot("rate-stars");
    // The player starts with 100 gems and the claim adds 10. The liking was answered in the launch
    // before, so the reward was still owed after the restart.
    EXPECT_EQ(Counter("gems"), 110);
    Tap("panelLikeGame/laterButton");
    ComeHomeAgain();
    EXPECT_FALSE(IsShown("PanelRateUs"));

    // A fan who chose later is left alone at the same stadium and asked again at the next. Once
    // the rate button has been used, a further stadium brings no question, and the gems stay at
    // 110 because asking again does not pay again.
    Profile().SetStadiumIndex(1);
    ComeHomeAgain();
    Tap("rateButton");
    EXPECT_THAT(Platform::Get().standIns.links.opened, testing::ElementsAre("market://details?id=com.example.kolbrix"));

    Profile().SetStadiumIndex(2);
    ComeHomeAgain();
    EXPECT_FALSE(IsShown("PanelRateUs"));
    EXPECT_EQ(Profile().gems(), 110);
}

TEST_F(PopUpsTest, ACriticIsPaidTooAndAskedForFeedback) {
    LaunchWithWins(2);
    Tap("dislikeButton");
    Tap("claimButton");
    Tap("feedbackText");
    game->Type("More stadiums");
    Wait(3);
    Shot("rate-feedback");
    Tap("sendButton");
    EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::feedback_text), "More stadiums");
    EXPECT_TRUE(WaitFor("notificationText", 1));

    LaunchWithWins(2);
    // The critic's route ends in the completed state, so two wins no longer bring up the question
    // and the 10 gems are not paid a second time.
    EXPECT_EQ(Profile().rateUsState, ToInt(State::RateUsCompleted));
    EXPECT_EQ(Counter("gems"), 110);
    EXPECT_FALSE(IsShown("PanelRateUs"));
}

// Whatever breaks the showing of an offer's chests or the opening of a pop-up, the others still come in their turn;
// the chest stays owed.
TEST_F(PopUpsTest, WhatFailsGivesTheTurnBack) {
    LaunchWithWins(1);
    bool hasFailed = false;
    // std::exchange hands back the old value while setting the flag, so the listener throws at the
    // first opening and lets later ones pass.
    EventsManager::OnOpenChest.Add(MenuDirector::instance.Get(), [&hasFailed] {
        if (!std::exchange(hasFailed, true)) throw std::runtime_error("the chest's art is missing");
    });
    // Credit records what is owed and Present shows it. The failed showing leaves HandOut busy,
    // which is what lets the second Present find the chest.
    HandOut::Credit(OfferGoods().GiveChests(Structs::ChestType::Players, 1), std::nullopt);
    HandOut::Present({0, 0});
    Wait(1);
    // Taking the problems also clears them, so the check further down sees the second message
    // alone.
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("the chest's art is missing")));
    EXPECT_TRUE(HandOut::IsBusy());
    // The chest that failed to open is not left standing as open: the next showing hands the goods over.
    HandOut::Present({0, 0});
    Wait(1);
    EXPECT_TRUE(IsShown("PanelOpenChest"));
    ASSERT_TRUE(CollectChest(*game));
    EXPECT_FALSE(HandOut::IsBusy());
    EXPECT_FALSE(HandOut::IsShowing());

    // The failure must not have blocked the pop-ups: the rotation is given videos at their own
    // turn and has to show them.
    Profile().giftsManager->dailyVideoIndex = 0;
    Profile().popUpTurn = Turn::Videos0;
    ComeHomeAgain();
    EXPECT_TRUE(IsShown("PanelRewards"));

    // Both openings are asked for while PanelRewards is up. The first one throws, and the second
    // must still open after the panel is closed.
    PopUpManager::InTurn([] { throw std::runtime_error("the panel's template is missing"); });
    PopUpManager::InTurn([] { MenuDirector::instance->panelMenu->panelMain->OpenCorvanaAppsPanel(); });
    Tap("PanelRewards/closeButton");
    Wait(1);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("the panel's template is missing")));
    EXPECT_TRUE(IsShown("PanelCorvanaApps"));
}

TEST_F(PopUpsTest, ADaysSecondStartOpensTheAppsThenTheInvitationThenTheRotationOneAtATime) {
    // SellOut is left out on purpose of the setup: the star's offer has to be on sale, so that
    // SpecialOffer has something to show at the end.
    LaunchHome([] { Profile().popUpTurn = Turn::SpecialOffer; });
    // Started again the same day, the league's apps are due as well.
    Launch();
    ASSERT_TRUE(WaitFor("PanelCorvanaApps"));
    const auto shown = [this] { return ShownPopUps(); };
    // Past the rotation's pause, which must not open its offer over the other two.
    Wait(3);
    Shot("first-home-apps");
    EXPECT_THAT(shown(), testing::ElementsAre("PanelCorvanaApps"));
    Tap("PanelCorvanaApps/closeButton");
    Wait(1);
    Shot("first-home-invitation");
    EXPECT_THAT(shown(), testing::ElementsAre("panelRegistro"));
    Tap("panelRegistro/laterButton");
    Wait(1);
    Shot("first-home-offer");
    EXPECT_THAT(shown(), testing::ElementsAre("PanelOffers"));
    EXPECT_TRUE(IsShown("offerCharacter"));
}

/// From a second start of the day, through the invitation, the sign-on, its gift and the gift's chest, to the toast
/// that says the star has joined.
class SignOnTest : public PopUpsTest {
protected:
    void SignOnFromTheInvitation() {
        // A failed ASSERT returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop too. The helper ends as soon as the toast's text is
        // found, which leaves its remaining frames to the caller.
        LaunchHome([] { Profile().popUpTurn = Turn::SpecialOffer; });
        Launch();
        ASSERT_TRUE(WaitFor("PanelCorvanaApps"));
        Tap("PanelCorvanaApps/closeButton");
        ASSERT_TRUE(WaitFor("panelRegistro", 3));
        // The rotation's offer waits behind the invitation.
        Wait(3);
        Tap("panelRegistro/registerButton");
        Tap("SignOnSheet/signIn");
        ASSERT_TRUE(WaitFor("panelRegalo"));
        Wait(2);
        Shot("signed-on-gift");
        EXPECT_THAT(ShownPopUps(), testing::ElementsAre("panelRegalo"));

        Tap("panelRegalo/collectButton");
        Wait(0.5);
        EXPECT_THAT(ShownPopUps(), testing::ElementsAre("PanelOpenChest"));
        ASSERT_TRUE(CollectChest(*game));
        ASSERT_TRUE(WaitFor("notificationText", 1));
    }

    /// The parts of the star's offer that the toast covers.
    std::vector<std::string> HeadingUnderTheToast() {
        std::vector<std::string> covered;
        const std::vector<Driver::UiNode> toast = game->FindAll("PanelNotifications/notification");
        // What cannot be found counts against the test: a missing toast gives an entry of its own,
        // and a missing part is listed as covered. An empty result therefore means that the toast
        // and both parts were there and apart.
        if (toast.empty()) return {"no toast"};
        for (const char* part : {"offerName", "pitch"}) {
            const std::vector<Driver::UiNode> shown = game->FindAll(std::string("offerCharacter/") + part);
            if (shown.empty() || shown.front().rect.Overlaps(toast.front().rect)) covered.emplace_back(part);
        }
        return covered;
    }
};

TEST_F(SignOnTest, ASignOnFromTheInvitationShowsTheGiftThenTheStarsOfferOnceInPlaceOfTheRotations) {
    ASSERT_NO_FATAL_FAILURE(SignOnFromTheInvitation());
    // The toast about the star lies over the offer that opens under it, through all of its time.
    for (int frame = 0; IsShown("notificationText"); ++frame) {
        EXPECT_THAT(DrawnOverTheToast(), testing::IsEmpty()) << "frame " << frame;
        Wait(Driver::kFrame);
    }
    Shot("signed-on-star");
    EXPECT_THAT(ShownPopUps(), testing::ElementsAre("PanelOffers"));
    EXPECT_TRUE(IsShown("offerCharacter"));
    EXPECT_EQ(TextOf("offerCharacter/amountPlayer"), "x0");

    Tap("PanelOffers/closeButton");
    Wait(3);
    EXPECT_THAT(ShownPopUps(), testing::IsEmpty());
    // Not shown this time, the rotation's offer is the next opening's.
    EXPECT_EQ(Profile().popUpTurn, Turn::SpecialOffer);
}

/// It stands on its own beside the offer's title and pitch, rather than rising into them, at every shape.
TEST_F(SignOnTest, TheStarsToastStandsClearOfTheOffersHeading) {
    constexpr struct { int width, height, notch; } kShapes[] = {{1024, 768, 80}, {1280, 720, 0}, {2520, 1080, 80}};
    for (const auto& shape : kShapes) {
        options.engine.width = shape.width;
        options.engine.height = shape.height;
        options.engine.notch = shape.notch;
        // The route begins at the invitation, so each shape needs a player who has not signed on
        // yet. The options come first because the launch has to start with them.
        StartAfresh();
        ASSERT_NO_FATAL_FAILURE(SignOnFromTheInvitation());
        const std::string where = fmt::format("{}x{}", shape.width, shape.height);
        for (int frame = 0; IsShown("notificationText"); ++frame) {
            ASSERT_TRUE(IsShown("offerCharacter")) << where << ", frame " << frame;
            const std::vector<std::string> covered = HeadingUnderTheToast();
            EXPECT_THAT(covered, testing::IsEmpty()) << where << ", frame " << frame;
            EXPECT_THAT(DrawnOverTheToast(), testing::IsEmpty()) << where << ", frame " << frame;
            // One report per shape is enough; the same overlap would otherwise be listed again on
            // later frames.
            if (!covered.empty()) break;
            if (frame == 20) Shot("star-toast-" + where);
            Wait(Driver::kFrame);
        }
    }
}

// Switches the panels on directly instead of playing through a sign-on, so that the layout alone
// is measured.
class InvitationTest : public HomeTest {};

/// Its words and the list beneath them stay apart, as well in a language that takes two lines.
TEST_F(InvitationTest, TheWordsUnderTheHeadingStandClearOfTheFirstBenefitInEveryLanguage) {
    constexpr float kLeastGap = 16;
    options.engine.width = 1024;
    options.engine.height = 768;
    for (const char* locale : {"en-GB", "es-ES", "fr-FR", "pt-PT"}) {
        options.engine.locale = locale;
        StartAfresh();
        LaunchHome();
        // The welcome gift that follows a sign-on is laid out alike.
        for (const char* name : {"panelRegistro", "panelRegalo"}) {
            Node& panel = *MenuDirector::instance->canvasRectTransform->Find(name);
            panel.SetActive(true);
            Wait(1);
            Shot(fmt::format("{}-{}", name, locale));
            const Node& words = *panel.Find("column")->Find("text");
            // In the dialog's own units.
            const float perUnit = words.WorldRect().Size().y / words.GetRect().Size().y;
            // World y grows upwards, so the words end at the top of their box less their fitted
            // height. Say a box of 100 units is drawn 50 high: perUnit is 0.5, and with its top at
            // 600, 80 fitted units end at 560. A benefit whose top is at 550 then leaves (560 -
            // 550) / 0.5 = 20 units, enough for the least gap of 16.
            const float wordsEnd = words.WorldRect().max.y - words.Get<Text>()->FittedSize().y * perUnit;
            const float gap = (wordsEnd - panel.Find("benefit")->WorldRect().max.y) / perUnit;
            EXPECT_GE(gap, kLeastGap) << name << " in " << locale;
            // Keeps the gap from being won by shrinking the words: text that is too small fails
            // here even when it stands clear.
            EXPECT_GE(game->FindAll(fmt::format("{}/column/text", name)).front().textSize, 14)
                << name << " in " << locale;
            panel.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace kolbrix
