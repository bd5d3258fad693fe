/*
 * Drives the home screen and the versus screen that leads from it into a match. The tests launch
 * with a prepared profile, change the live profile, content or tutorial state, let time run with
 * Wait, and read the result from the node tree or from the stored analytics values. Waiting
 * matters because bars slide, badges are refreshed and the match starts on a countdown. Every
 * LaunchHome loads the content again, so references into it must not be carried across a launch.
 */
#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/Content.h"
#include "driver/FullProfile.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "match/tutorial/TutorialManager.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Report.h"
#include "support/HomeTest.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"

namespace kolbrix {
namespace {

class HomeScreenTest : public HomeTest {
protected:
    static PanelMenu& Menu() { return *MenuDirector::instance->panelMenu; }
    static PanelMain& Home() { return *Menu().panelMain; }
    // Exact equality is meant: a bar still sliding counts as out of view, so tests wait 1.2 s for
    // the slides to end before they ask.
    static bool IsInView(const SlidingBar& bar) { return bar.rectTransform->position.y == bar.initPosY; }

    static std::string LastScreenViewed() {
        return PersistentDataObject::instance->GetString(STRING_PARAMS::screen_name);
    }

    // Call it after LaunchHome, because the listener is registered under the current MenuDirector.
    // It adds to the fixture's counter and does not reset it.
    void CountMatches() {
        EventsManager::OnStartMatch.Add(MenuDirector::instance.Get(), [this] { ++matchesStarted; });
    }

    int matchesStarted = 0;
};

TEST_F(HomeScreenTest, ShowsTheFootballerInPlayAndFollowsTheChoice) {
    LaunchHome(FillProfile);
    Shot("home-veteran");
    EXPECT_EQ(Counter("gold"), 123456);
    EXPECT_EQ(Counter("cups"), 2500);
    EXPECT_EQ(TextOf("PanelMain/selectedPlayerName"), "ODO KRENNICK");
    EXPECT_THAT(TextOf("PanelMain/selectedPlayerLevel"), testing::EndsWith(" 3"));
    EXPECT_FALSE(IsShown("panelDebug"));

    Profile().SetSelectedPlayer(kCustomPlayerId);
    Wait(1);
    Shot("home-custom");
    EXPECT_EQ(TextOf("PanelMain/selectedPlayerName"), "ÑANDÚ");

    // An id that matches no footballer must leave the previous choice's name standing.
    Profile().SetSelectedPlayer(99999);
    EXPECT_EQ(TextOf("PanelMain/selectedPlayerName"), "ÑANDÚ");
}

TEST_F(HomeScreenTest, BadgesComeAndGoWithWhatIsWaiting) {
    LaunchHome();
    Shot("home");
    // Waits first, so that the badges can catch up with the profile. The order is gifts, shop,
    // custom player, teams, events; the shop's badge is read from the alpha of its backing, the
    // others from whether their nodes are shown.
    const auto lit = [this] {
        Wait(0.1);
        return std::vector<bool>{IsShown("giftsAlert"), Home().shopBack->color.a > 0, IsShown("customPlayerAlert"),
                                 IsShown("teamsAlert"), IsShown("eventsButton")};
    };
    EXPECT_THAT(lit(), testing::ElementsAre(true, true, false, false, true));

    // The changes below turn over all five flags at once. The count of gift phases is one past the
    // last index, so no gift is left, and the next free chest is an hour away.
    Profile().giftsManager->dailyVideoIndex = Count(GameInfo().giftsData->giftPhases);
    Profile().freeChestAmount = 0;
    Profile().nextFreeChestReload = DateTime::Now().AddSeconds(3600);
    Profile().accesoryManager->playerAccesories.back().isNew = true;
    Profile().cardsManager->GetPlayerCard(kStar)->hasSeen = false;
    GameInfo().eventData->activeEvent = nullptr;
    EXPECT_THAT(lit(), testing::ElementsAre(false, false, true, true, false));
}

TEST_F(HomeScreenTest, CareerLightsUpForUnclaimedRewardsButNotForStadiums) {
    // The last milestone's cups put the player at the end of the career with its rewards still
    // unclaimed. The threshold is read inside the callback, from the content of this launch.
    LaunchHome([] { Profile().SetCups(GameInfo().careerData->careerPhases.back().unlockCups); });
    EXPECT_EQ(Home().careerBack->color.a, 1);

    const auto& phases = GameInfo().careerData->careerPhases;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        // Claims everything but the stadiums. The light must then go out although the stadium
        // entries still stand at false.
        Profile().careerManager->careerRewardsClaimed[i] = phases[i].rewardType != Structs::RewardType::Stadium;
    }
    Wait(0.1);
    EXPECT_EQ(Home().careerBack->color.a, 0);

    // The milestone just reached waits as much as those behind it; one not yet reached does not.
    const auto litAt = [this](int cups) {
        // Only the first milestone is claimed. With exactly the second one's cups there is a
        // reward waiting and the light is on; with one cup fewer only the claimed milestone has
        // been reached and it is off.
        LaunchHome([cups] {
            std::vector<bool>& claimed = Profile().careerManager->careerRewardsClaimed;
            claimed.assign(claimed.size(), false);
            claimed.front() = true;
            Profile().SetCups(cups);
        });
        return Home().careerBack->color.a == 1;
    };
    // A stadium here could not light the career at all, and the check of litAt(second) would fail
    // for the wrong reason.
    ASSERT_NE(phases[1].rewardType, Structs::RewardType::Stadium);
    const int second = phases[1].unlockCups;  // the content is loaded again with each launch
    EXPECT_TRUE(litAt(second));
    EXPECT_FALSE(litAt(second - 1));
}

TEST_F(HomeScreenTest, TheTeamSwapsTheBarsOnceTheTutorialIsDone) {
    LaunchHome();
    // While the tutorial is unfinished, the same tap must leave the usual bar where it is.
    Profile().tutorialDone = false;
    Tap("teamButton");
    Wait(1.2);
    EXPECT_TRUE(IsInView(*Menu().topButtons));

    Profile().tutorialDone = true;
    Profile().cardsManager->AddTokens(Structs::CardRarity::Rare, 345);
    Tap("teamButton");
    Wait(1.2);
    Shot("token-bar");
    EXPECT_FALSE(IsInView(*Menu().topButtons));
    EXPECT_TRUE(IsInView(*Menu().topButtonsTokens));
    EXPECT_EQ(TextOf("TopButtonsTokens/rare/label"), "345");

    // Going home before the token bar has come in must not leave it on the way.
    Menu().OpenTeamPanel();
    Menu().OpenPanelMain(0);
    Wait(1.2);
    EXPECT_TRUE(IsInView(*Menu().topButtons));
    EXPECT_FALSE(IsInView(*Menu().topButtonsTokens));
}

TEST_F(HomeScreenTest, AFinishedEventAnswersWithAToast) {
    // Progress equal to the step count means that no step is left, so the button has no event
    // panel to open.
    LaunchHome([] { Profile().eventManager->eventProgress = EventManager::StepCount(); });
    Tap("eventsButton");
    Wait(0.8);
    EXPECT_TRUE(IsShown("notificationText"));
    EXPECT_FALSE(IsShown("PanelEvents"));
    EXPECT_TRUE(IsInView(*Menu().topButtons));
}

TEST_F(HomeScreenTest, EveryReturnHomeIsAViewOnceTheTutorialsMatchIsOver) {
    LaunchHome();
    const auto views = [] { return PersistentDataObject::instance->GetInt(INT_PARAMS::eventSequence); };
    using Phase = Structs::TutorialPhases;
    TutorialManager::instance->tutorialPhase = Phase::Wait30SShowGoHome;
    // Resetting the stored name keeps the one left by the launch from passing for a new view.
    SetAnalytics(STRING_PARAMS::screen_name, "");
    const int before = views();
    Menu().OpenPanelMain(0);
    EXPECT_EQ(views(), before);
    EXPECT_EQ(LastScreenViewed(), "");

    TutorialManager::instance->tutorialPhase = Phase::Show30SGoHome;
    // Opened twice in a row on purpose: the second call finds home already open and must still
    // count, hence before + 2.
    Menu().OpenPanelMain(0);
    Menu().OpenPanelMain(0);
    EXPECT_EQ(views(), before + 2);
    EXPECT_EQ(LastScreenViewed(), "Inicio");
    TutorialManager::instance->tutorialPhase = Phase::Finish;
}

TEST_F(HomeScreenTest, DeveloperGrantsAreSaved) {
    LaunchHome();
    Home().TestResources();
    Home().TestCups();
    Home().TestCards();
    // The second launch makes the checks read what was saved, not what the first session held in
    // memory.
    LaunchHome();
    EXPECT_EQ(Counter("gems"), 1'000'100);
    EXPECT_EQ(Counter("cups"), 10'000);
    EXPECT_EQ(Profile().cardsManager->GetUnlockedCards(), Profile().cardsManager->GetTotalCards());
}

TEST_F(HomeScreenTest, AFootballerWhoseCardIsLockedIsShownAtItsLevel) {
    LaunchHome([] {
        CardPlayer& card = *Profile().cardsManager->GetPlayerCard(kStar);
        card.owned = false;
        card.level = 0;
    });
    Shot("home-locked");
    EXPECT_THAT(TextOf("PanelMain/selectedPlayerLevel"), testing::EndsWith(" 0"));
    Tap("buttonMatch");
    Wait(1.5);
    EXPECT_THAT(TextOf("PanelPrepareMatch/selectedPlayerLevel"), testing::EndsWith(" 0"));
}

TEST_F(HomeScreenTest, PlayBringsOnTheRivalAndStartsTheMatchAfterFourSeconds) {
    LaunchHome();
    CountMatches();
    Tap("buttonMatch");
    Wait(0.2);
    Shot("versus-0");
    Wait(1.3);
    Shot("versus-1");
    EXPECT_EQ(TextOf("PanelPrepareMatch/teamName"), "Rio Marena");
    EXPECT_EQ(LastScreenViewed(), "Partido_Previa");
    // By now 0.2 + 1.3 + 2.3 = 3.8 s have passed since the tap: the rival is known but no match
    // has begun. The further 0.4 s below reach 4.2 s, so the start must fall between the two.
    Wait(2.3);
    Shot("versus-2");
    const PlayerInfo& rival = *GameInfo().kolbrixData->GetPlayer(Profile().currentRival);
    EXPECT_EQ(PanelPrepareMatch::instance->rivalRender->teamId, rival.TeamId);
    EXPECT_EQ(TextOf("rivalTeamName"), GameInfo().kolbrixData->GetTeam(rival.TeamId)->Name);
    EXPECT_EQ(matchesStarted, 0);

    Wait(0.4);
    EXPECT_EQ(matchesStarted, 1);
    EXPECT_FALSE(IsShown("PanelMenu"));
    EXPECT_EQ(LastScreenViewed(), "Partido_Juego");

    MenuDirector::instance->GoHome();
    Wait(1);
    EXPECT_TRUE(CanTap("buttonMatch"));
    EXPECT_EQ(LastScreenViewed(), "Inicio");
    EXPECT_TRUE(IsInView(*Menu().topButtons));
}

TEST_F(HomeScreenTest, TheStageAndBothColumnsStayApartWhereANotchNarrowsTheScreen) {
    // The level shield stands out of the name plate, so it is measured on its own.
    const std::vector<std::string> kParts{"statsCard",      "customPlayerButton",    "namePlate",
                                          "levelShield",    "panelLeft/leftButtons", "eventsButton",
                                          "powerUpsButton", "goalsChestSlot",        "buttonMatch"};
    options.engine.locale = "fr-FR";
    options.engine.notch = 80;
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        options.engine.width = width;
        options.engine.height = height;
        LaunchHome(FillProfile);
        Wait(1);
        Shot("home-notch-" + std::to_string(width));
        std::vector<Driver::UiNode> parts;
        for (const std::string& part : kParts) {
            // Keeps the last step of the path: "panelLeft/leftButtons" gives "leftButtons".
            // Without a slash, rfind returns npos, and npos + 1 wraps to 0, so the whole name is
            // kept.
            const std::string name = part.substr(part.rfind('/') + 1);
            const auto before = parts.size();
            // Not what lies inside it.
            std::ranges::copy_if(game->FindAll("PanelMain/" + part), std::back_inserter(parts),
                                 [&name](const Driver::UiNode& node) { return node.path.ends_with('/' + name); });
            // A part that is not found would otherwise drop out of the comparison unnoticed.
            ASSERT_GT(parts.size(), before) << part;
        }
        for (auto one = parts.begin(); one != parts.end(); ++one) {
            for (auto other = one + 1; other != parts.end(); ++other) {
                // A part inside another overlaps it by nature. Only the later of the two is tested
                // as the inner one, so a container must stand before its contents in kParts. The
                // added slash keeps a sibling whose name merely begins alike from being skipped.
                if (other->path.starts_with(one->path + '/')) continue;
                EXPECT_FALSE(one->rect.Overlaps(other->rect))
                    << one->path << " and " << other->path << " at " << width << "x" << height;
            }
        }
    }
}

TEST_F(HomeScreenTest, TheVersusSignStaysOnScreenAtTheHeightOfItsPulseFromTabletToUltrawide) {
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        options.engine.width = width;
        options.engine.height = height;
        LaunchHome();
        Tap("buttonMatch");
        Wait(1);
        Node& sign = *PanelPrepareMatch::instance->vs;
        // The sign is shown and set to its pulse scale by hand, so the check does not depend on
        // catching the animation at its height.
        sign.SetActive(true);
        sign.scale = Vec2(PanelPrepareMatch::kVsPulseScale);
        Wait(0.1);
        Shot("versus-pulse-" + std::to_string(width));
        const Rect shown = game->FindAll("PanelPrepareMatch/vs").front().rect;
        const Rect screen{{0, 0}, Screen::Get().Size()};
        EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << width << "x" << height;
    }
}

TEST_F(HomeScreenTest, BothCrestsOfTheVersusScreenAreWholeWhileTheyAreShownOnATabletAndAPhone) {
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}}) {
        options.engine.width = width;
        options.engine.height = height;
        LaunchHome();
        // The fixture's counter outlives a launch. Left at 1 by the first shape, it would end the
        // loop below before anything was measured for the second.
        matchesStarted = 0;
        CountMatches();
        Tap("buttonMatch");
        const Rect screen{{0, 0}, Screen::Get().Size()};
        int rivalSightings = 0;
        // From the rival's being found to the start of the match, which takes the screen away.
        while (matchesStarted == 0) {
            Wait(0.1);
            const std::vector<Driver::UiNode> crests = game->FindAll("rivalTeamIcon");
            if (crests.empty()) continue;
            if (++rivalSightings == 10) Shot("versus-both-" + std::to_string(width));
            const Rect crest = crests.front().rect;
            const Rect own = game->FindAll("PanelPrepareMatch/teamIcon").front().rect;
            EXPECT_TRUE(screen.Contains(crest.min) && screen.Contains(crest.max)) << width << "x" << height;
            EXPECT_TRUE(own.min.x >= 0) << width << "x" << height;
        }
        // More than 10 sightings, 0.1 s apart, prove that the crests were measured for about a
        // second and not skipped throughout.
        EXPECT_GT(rivalSightings, 10) << width << "x" << height;
    }
}

TEST_F(HomeScreenTest, APreparationThatIsLeftOrBegunAgainStartsNoExtraMatch) {
    LaunchHome();
    CountMatches();
    Tap("buttonMatch");
    Wait(1.5);
    Tap("PanelPrepareMatch/closeButton");
    // Long enough for the four-second countdown to have run out, had closing the screen not
    // stopped it.
    Wait(5);
    EXPECT_EQ(matchesStarted, 0);
    EXPECT_TRUE(CanTap("buttonMatch"));
    EXPECT_TRUE(IsInView(*Menu().topButtons));

    Tap("buttonMatch");
    Wait(1);
    Menu().OpenPanelMain(0);
    Wait(5);
    EXPECT_EQ(matchesStarted, 0);

    Tap("buttonMatch");
    Wait(1);
    // Begins the preparation again 1 s into the countdown. The first start would be due 4 s after
    // the tap, the new one 5 s after it. The two waits of 3 s below reach 7 s, past both, so a
    // count of exactly 1 shows that the first was called off.
    PanelPrepareMatch::instance->Setup();
    Wait(3);
    EXPECT_EQ(PanelPrepareMatch::instance->playerTransform->scale.x, 1);
    Wait(3);
    EXPECT_EQ(matchesStarted, 1);
}

}  // namespace
}  // namespace kolbrix
