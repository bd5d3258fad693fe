// Whole start-ups of the real game, from the splash screen to the menu.
#include <cmath>

#include <fmt/format.h>

#include "app/App.h"
#include "app/startup/SplashDirector.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/DataManager.h"
#include "engine/base/Time.h"
#include "engine/net/JsonView.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/account/DeepLinkManager.h"
#include "services/account/Services.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/backend/WebrequestManager.h"
#include "support/Chests.h"
#include "support/HomeTest.h"
#include "support/LoopbackLeague.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// The requests of a first start, in order, each by a pattern of its method and address.
const Texts kFirstStart = {
    "GET .*/fan/config/url",
    "GET .*/fan/config",
    "POST .*/fan/user/login",
    "GET .*/pro/access_tokens/kolbrix_qxb.json",
    "POST .*/api/v2/guests.idClient=.*",
    "GET .*/api/v1/guests/[-0-9a-f]{36}/policies.*",
    "GET .*/api/v1/resources/.*",
    "GET .*/api/v1/policies/.*",
    "POST .*/api/v2/guests.idClient=.*",
    "POST .*/api/v1/guests/[-0-9a-f]{36}/Apps/.*",
};
// The number of leading entries in the list above that concern the fan account: the two config
// requests and the login. Trouble in these must not keep the later steps from working.
constexpr std::size_t kFanAccountSteps = 3;

class StartUpTest : public HomeTest {
protected:
    static StandIns& Outside() { return Platform::Get().standIns; }
    static WebrequestManager& Backend() { return *WebrequestManager::instance; }
    static std::string Stored(const std::string& key) { return Preferences::Get().GetString(key); }
    static std::string Reported(STRING_PARAMS key) { return PersistentDataObject::instance->GetString(key); }

    static std::string Describe(const HttpRequest& request) {
        return (request.method == HttpRequest::Method::Get ? "GET " : "POST ") + request.url;
    }

    // The splash going away is not enough: the menu must also be the only scene loaded, so a start
    // that ends elsewhere or leaves a scene behind fails. The loaded scenes are looked at only
    // once the splash has gone.
    [[nodiscard]] bool ReachesMenu(double seconds = 10) {
        return game->WaitUntil([] { return !SplashDirector::instance; }, seconds) &&
               Service<Scenes>().LoadedNames() == Texts{kMenuScene};
    }

    /// Without the league's apps, which would open at each later start of the day.
    void StartAgain() {
        Kill();
        options.engine.wallClock = options.engine.wallClock->AddDays(1);
        Launch();
    }

    /// By way of the boot scene, whose pause lets `arrange` set the stand-ins up before the very first request.
    void StartWith(const Action& arrange) {
        // The choice of scene stays in the options, so later launches in the same test begin at
        // the boot scene too.
        options.scene = kBootScene;
        StartAgain();
        arrange();
        ASSERT_TRUE(WaitFor("labelProgress"));
    }
};

class StartUpOverTlsTest : public StartUpTest {
protected:
    // The server is a member and therefore already exists when this body runs. Its file has to be
    // in the options before the first launch.
    StartUpOverTlsTest() { options.engine.servicesFile = server.ServicesFile(); }

    /// Exactly these have arrived since the last call, saves aside.
    void ExpectRequests(const Texts& patterns) {
        Texts seen;
        for (const HttpRequest& request : server.TakeRequests()) {
            // Saves are left out because the tests do not fix when they are sent.
            if (!request.url.ends_with("game-data")) seen.push_back(Describe(request));
        }
        std::vector<testing::Matcher<std::string>> wanted;
        // A pattern has to match the whole text, not a part of it. Order and number count as well,
        // so an extra request fails just as a missing one does.
        for (const std::string& pattern : patterns) wanted.push_back(testing::MatchesRegex(pattern));
        EXPECT_THAT(seen, ElementsAreArray(wanted));
    }

    LoopbackLeague server;
};

TEST_F(StartUpOverTlsTest, ANewGuestRegistersAndComesBackQuicklyAndHearsOnceOfANewPolicy) {
    Launch();
    // After a single frame the label must already show its starting value.
    Wait(Driver::kFrame);
    EXPECT_EQ(TextOf("labelProgress"), "0%");
    Wait(2);
    Shot("splash");
    ASSERT_TRUE(ReachesMenu());
    ExpectRequests(kFirstStart);
    const std::string guest = Stored("GUEST_ID");
    EXPECT_EQ(Reported(STRING_PARAMS::sessionId), guest + "_20270304100000");
    EXPECT_TRUE(Backend().QXBOKAnalytics);
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel"));

    StartAgain();
    ASSERT_TRUE(ReachesMenu(3));
    // The report of the user's actions may follow the opening of the menu, so it gets a second to
    // arrive.
    Wait(1);
    // A known guest is not registered again and has nothing new to accept: entry 4 and entries 6
    // to 9 are gone, and only the policy state, entry 5, is still asked for.
    ExpectRequests({kFirstStart[0], kFirstStart[1], kFirstStart[2], kFirstStart[3], kFirstStart[5],
                    "POST .*/guests/" + guest + "/useractions"});

    for (const bool isTold : {true, false}) {
        // The game is stopped before the policy changes, so the running one cannot come across the
        // new version.
        Kill();
        ++server.league.backend.policyMajor;
        StartAgain();
        ASSERT_TRUE(ReachesMenu());
        Texts renewal = kFirstStart;
        // The guest already exists, so only the first registration, entry 4, drops out. The new
        // policy is fetched and accepted again, which leaves nine of the ten requests.
        renewal.erase(renewal.begin() + 4);
        ExpectRequests(renewal);
        // Two new policies come one after the other. The notice appears for the first and not for
        // the second, though both are accepted.
        EXPECT_EQ(IsShown("PanelCustomMessage/panel"), isTold);
        if (isTold) {
            Wait(0.5);
            Shot("privacy-notice");
        }
        EXPECT_EQ(Reported(STRING_PARAMS::userId), guest);
    }
}

TEST_F(StartUpOverTlsTest, AGuestSignsOnIsKnownAtTheNextStartAndSignsOut) {
    LaunchHome([] { Profile().SetCups(43); });
    StartAgain();
    ASSERT_TRUE(ReachesMenu());
    Wait(0.5);
    Shot("invitation");
    // Empties the list, so that the check after the gift sees only what the sign-on itself sent.
    server.TakeRequests();

    Tap("panelRegistro/registerButton");
    ASSERT_TRUE(WaitFor("SignOnSheet"));
    EXPECT_EQ(Outside().signOnTab.Url(), server.Origin() + "/fan/sign-on");
    game->Link(server.league.fans.SignIn());
    ASSERT_TRUE(WaitFor("panelRegalo"));
    Wait(1);
    Shot("welcome-gift");
    EXPECT_FALSE(IsShown("SignOnSheet") || IsShown("panelRegistro"));
    // The dialog names the footballer who joins and the chest; the chest and the toast wait for it to be collected.
    EXPECT_FALSE(IsShown("notificationText"));
    EXPECT_FALSE(IsShown("PanelOpenChest"));
    Tap("panelRegalo/collectButton");
    Wait(0.3);
    Shot("welcome-gift-collected");
    EXPECT_TRUE(IsShown("PanelOpenChest/chestName"));
    EXPECT_FALSE(IsShown("notificationText")) << "over the chest";
    ASSERT_TRUE(CollectChest(*game));
    EXPECT_EQ(TextOf("notificationText"), Tr("Offer_Joined", "#", GameInfo().kolbrixData->GetPlayer(kStar)->Name));
    ExpectRequests({"POST .*/fan/user/sso-login"});
    // The guest's 43 cups must have reached the account, whose saved game was filled by this
    // sign-on.
    EXPECT_EQ(JsonView::Parse(server.league.fans.SavedGame())["cups"].Int(), 43);

    StartAgain();
    ASSERT_TRUE(ReachesMenu());
    EXPECT_FALSE(IsShown("panelRegistro"));
    EXPECT_EQ(Profile().cups(), 43);

    LaunchHome();
    Tap("settingsButton");
    Tap("cerrarSesionButton");
    ASSERT_TRUE(game->WaitUntil([this] { return game->engine.quitRequested; }));
    // The game only asks to quit; the test then carries the request out, and the saved profile
    // must be gone afterwards.
    game->Quit();
    EXPECT_EQ(Stored(DataManager::kProfileKey), "");

    StartAgain();
    ASSERT_TRUE(ReachesMenu());
    // The next start is that of a stranger: signed off, with the tutorial still ahead.
    EXPECT_FALSE(Services::instance->registrado || Profile().tutorialDone);
}

TEST_F(StartUpOverTlsTest, NoSecretReachesTheLog) {
    testing::internal::CaptureStderr();
    Launch();
    // An expectation and not an assertion, because leaving the test here would skip the line that
    // ends the capture.
    EXPECT_TRUE(ReachesMenu());
    const std::string link = server.league.fans.SignIn();
    // One pair of tokens that the server refuses and one that it accepts, so both outcomes leave
    // their traces in the log.
    for (const std::string& data : {std::string("kolbrix://sign-on?a=never-issued&r=never-issued"), link}) {
        // Asks for a sign-on first; a link that comes without having been asked for is ignored.
        Services::instance->NoRegistrado();
        game->Link(data);
        Wait(1);
    }
    const std::string log = testing::internal::GetCapturedStderr();

    // The sign-on must have filled in the tokens, since an empty text counts as contained in any
    // log. The refusal looked for next shows that the log was really captured and that the false
    // link got as far as the server.
    ASSERT_TRUE(Services::instance->registrado);
    EXPECT_THAT(log, HasSubstr("HTTP 401"));
    for (const std::string& secret :
         Texts{"never-issued", DeepLinkManager::instance->acces_token, DeepLinkManager::instance->refresh_token,
               Services::instance->session, Backend().tokenData.access_token, server.league.fans.PassPhrase()}) {
        EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
    }
}

TEST_F(StartUpTest, TheBarClimbsThroughEveryStepAndNeverFallsBack) {
    /// The targets as they stand at the end of each frame, from launch to the menu.
    const auto targetsOfAStart = [this] {
        std::vector<float> targets;
        float shown = 0;
        const auto watch = [&] {
            if (!SplashDirector::instance) return true;
            const SplashDirector& splash = *SplashDirector::instance;
            // A target is noted only when it differs from the last one, so a value that is held
            // for many frames appears once, and one that returns later appears again.
            if (targets.empty() || targets.back() != splash.finalProgress) targets.push_back(splash.finalProgress);
            // What must not fall is the bar as shown. Its target may: on a first start it goes
            // from 50 to 45, and the bar has to wait there until the target has passed it.
            EXPECT_GE(splash.currentProgress, shown);
            shown = splash.currentProgress;
            if (IsShown("labelProgress")) {
                // The label rounds up: 12.2 is shown as 13%.
                EXPECT_EQ(TextOf("labelProgress"), fmt::format("{}%", std::ceil(shown)));
            }
            return false;
        };
        EXPECT_TRUE(game->WaitUntil(watch, 20));
        return targets;
    };
    // The services, the version, the registration, the guest's policy state, then its acceptance.
    Launch();
    EXPECT_THAT(targetsOfAStart(), ElementsAre(0, 30, 50, 45, 50, 60, 65, 75, 100));
    StartAgain();
    // A known guest skips registration and acceptance, so the target goes straight from 50 to 100.
    EXPECT_THAT(targetsOfAStart(), ElementsAre(0, 30, 50, 100));
}

TEST_F(StartUpTest, ASignOnBringsTheAccountsProgressOntoTheOpenMenu) {
    // Opens the sign-on from the settings and ends with the gift on screen. A failed assertion in
    // here leaves only this helper, not the test that calls it.
    const auto signOn = [this] {
        Tap("settingsButton");
        Tap("iniciarSesionButton");
        Tap("SignOnSheet/signIn");
        ASSERT_TRUE(WaitFor("panelRegalo"));
        Wait(2);
    };
    LaunchHome([] { Profile().SetCups(43); });
    signOn();
    Services::instance->CerrarSesionPost();
    ASSERT_TRUE(game->WaitUntil([this] { return game->engine.quitRequested; }));

    // A guest with 7 cups signs on to the account that was left with 43. The menu is already open,
    // so its counter has to change in place.
    LaunchHome([] { Profile().SetCups(7); });
    signOn();
    EXPECT_EQ(Counter("cups"), 43);
    Tap("panelRegalo/collectButton");
    Wait(1);
    Shot("after-gift");
}

TEST_F(StartUpTest, AServerThatCannotProveItselfIsToldNothingAndTheMenuOpens) {
    LoopbackLeague impostor("127.0.0.2");
    options.engine.servicesFile = impostor.ServicesFile();
    Launch();
    ASSERT_TRUE(ReachesMenu());
    // The game must give up before it sends a request; one that was sent and then refused would
    // already be in this list.
    EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
    EXPECT_FALSE(Backend().QXBOKAnalytics);
    // No guest was registered, so nothing stands before the underscore.
    EXPECT_EQ(Reported(STRING_PARAMS::sessionId), "_20270304100000");
}

struct Trouble {
    const char* name;
    Conduct::Outcome outcome;
    /// Takes the place of the server's answer.
    HttpResponse answer = {};
    // False leaves the analytics flag unchecked, as for an answer that reports success but has a
    // body that cannot be parsed.
    bool isNoticed = true;
};

class TroubledStartUpTest : public StartUpTest, public testing::WithParamInterface<Trouble> {
protected:
    /// From the `step`th request of the start-up on, that request's address meets the trouble.
    void TroubleFrom(std::size_t step) {
        InProcessClient& http = Outside().http;
        // Counts the requests other than saves and remembers the address of the chosen one. From
        // then on each request with that address is hit, so a repeated attempt fares no better.
        // Until then the remembered text is empty and matches nothing.
        http.conduct = [this, step, sent = std::size_t{0}](const HttpRequest& request) mutable {
            if (!request.url.ends_with("game-data") && sent++ == step) troubled = Describe(request);
            return Conduct{Describe(request) == troubled ? GetParam().outcome : Conduct::Works};
        };
        // The original server is copied into the function before being replaced by it, and goes on
        // answering all other addresses.
        http.server = [this, honest = http.server](const HttpRequest& request) {
            return Describe(request) == troubled ? GetParam().answer : honest(request);
        };
    }

    std::string troubled;
};

TEST_P(TroubledStartUpTest, TheMenuOpensOnTheLocalSaveWhicheverStepIsHit) {
    constexpr double kLongestStart = 50;
    LaunchHome([] { Profile().SetCups(43); });
    for (std::size_t step = 0; step < kFirstStart.size(); ++step) {
        SCOPED_TRACE(kFirstStart[step]);
        // A guest whom the league has yet to meet makes every request there is.
        Preferences::Get().SetString("GUEST_ID", "");
        // Forgets the address of the round before; otherwise it would be in trouble from the first
        // request on.
        troubled.clear();
        StartWith([&] { TroubleFrom(step); });
        ASSERT_TRUE(ReachesMenu(kLongestStart));
        // Makes sure that the trouble hit the step meant. Were the order of requests to change,
        // the test would otherwise pass while checking something else.
        EXPECT_THAT(troubled, testing::MatchesRegex(kFirstStart[step]));
        EXPECT_EQ(Profile().cups(), 43);
        EXPECT_FALSE(Services::instance->registrado);
        if (GetParam().isNoticed) {
            // Trouble at steps 0 to 2 leaves the analytics working, because they do not depend on
            // the fan account. From step 3 on they must be off.
            EXPECT_EQ(Backend().QXBOKAnalytics, step < kFanAccountSteps);
        }
    }
}

// Each kind of trouble runs through all ten steps. The names become part of the test names, where
// GoogleTest allows no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Servers, TroubledStartUpTest,
                         testing::Values(Trouble{"Refusing", Conduct::Fails}, Trouble{"Stalling", Conduct::Stalls},
                                         Trouble{"Failing", Conduct::Works, {500, "{}"}},
                                         Trouble{"TalkingNonsense", Conduct::Works, {200, "<html>[1,"}, false}),
                         [](const auto& trouble) { return trouble.param.name; });

TEST_F(StartUpTest, ASoftVerdictWaitsForTheAnswerAndAHardOneForGood) {
    StartWith([] { Outside().league.fans.verdict = "-3"; });
    Tap("obsoletizacionBlanda/downloadButton");
    EXPECT_THAT(Outside().links.opened, ElementsAre(EndsWith("/store/apps/details?id=com.example.kolbrix&pli=1")));
    // Opening the store page is no answer yet: the start goes on only after the other button has
    // been tapped.
    EXPECT_FALSE(ReachesMenu());
    Shot("update-soft");
    Tap("noDownloadButton");
    EXPECT_TRUE(ReachesMenu());

    StartWith([] { Outside().league.fans.verdict = "1"; });
    Tap("obsoletizacionDura/downloadButton");
    EXPECT_FALSE(IsShown("noDownloadButton"));
    // Two minutes stand for "for good". The bar stays at its first target after 0, because the
    // version check never ends.
    EXPECT_FALSE(ReachesMenu(120));
    EXPECT_EQ(TextOf("labelProgress"), "30%");
    Shot("update-hard");
}

TEST_F(StartUpTest, OnlyAWholeLinkThatWasAskedForSignsOn) {
    LaunchHome();
    std::vector<std::string> signOns;
    // Records the sign-on requests without disturbing them; the default conduct lets each one
    // through.
    Outside().http.conduct = [&](const HttpRequest& request) {
        if (request.url.ends_with("sso-login")) signOns.push_back(request.body);
        return Conduct();
    };
    const std::string whole = R"({"link":"kolbrix://sign-on?a=A&r=B","next":"x?y=1&z=2"})";
    // Nobody has asked for a sign-on yet, so even a whole link must do nothing.
    game->Link(whole);
    for (const char* broken : {"", "?", "kolbrix://sign-on", "x?a=1", "x?a=1&r", "x?a&r=2", "x?a=&r=\"", "??a=1&r=2"}) {
        Services::instance->NoRegistrado();
        game->Link(broken);
        // The broken link has used the request up, so the whole one that follows it comes unasked
        // and is ignored too.
        game->Link(whole);
        Wait(0.2);
    }
    EXPECT_THAT(signOns, IsEmpty());

    Services::instance->NoRegistrado();
    game->Link(whole);
    Wait(3);
    // The link arrives wrapped in JSON, beside a second address with a query of its own. The
    // tokens must end where the link does: the second is B, without the quotation mark or anything
    // after it.
    EXPECT_THAT(signOns, ElementsAre(HasSubstr("access_token=A&refresh_token=B&uuid=")));
    EXPECT_FALSE(Services::instance->registrado) << "the server never issued those";
}

TEST_F(StartUpTest, AFavouriteClubThatIsNoneOrGoneOrRelegatedIsChosenAgain) {
    const struct {
        std::string club;
        const char* greeting;
    } cases[] = {
        {"WIL", "TeamSelector_Relegated"},
        {"AB", "TeamSelector_Unknown"},  // Too short.
        {"XYZ", "TeamSelector_Unknown"},
        {"", "TeamSelector_Unknown"},
    };
    // With the pop-ups that a start may bring, one of which shows the favourite's crest.
    withPopUps = true;
    // Each round saves an unusable club together with a star player and then starts again, so the
    // check happens on loading and not when the club is set.
    for (const auto& [club, greeting] : cases) {
        LaunchHome([&club] {
            Profile().expressOfferPassed = false;
            Profile().SetPlayerTeam(club);
            Profile().SetSelectedPlayer(kStar);
        });
        const std::string star = TextOf("PanelMain/selectedPlayerName");
        StartAgain();
        ASSERT_TRUE(ReachesMenu()) << club;
        EXPECT_TRUE(WaitFor("panelTeamSelector")) << club;
        EXPECT_EQ(TextOf("greeting"), Tr(greeting)) << club;
        EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId) << club;
        // The home screen heard of the change, and the club is left for the player to choose.
        EXPECT_NE(TextOf("PanelMain/selectedPlayerName"), star) << club;
        EXPECT_EQ(Profile().playerTeam(), club);
        Wait(3);
        Shot("favourite-" + (club.empty() ? std::string("none") : club));
    }
}

TEST_F(StartUpTest, TheRegistrationSceneLeadsToTheMenuEitherWay) {
    options.scene = kRegisterScene;
    // The guest goes first because a sign-on is remembered by later launches.
    for (const bool signsOn : {false, true}) {
        Launch();
        // The scene waits for a choice and must not move on to the menu by itself.
        EXPECT_FALSE(ReachesMenu(2));
        Shot("register");
        Tap(signsOn ? "registerButton" : "guestButton");
        if (signsOn) Tap("SignOnSheet/signIn");
        EXPECT_TRUE(ReachesMenu());
        EXPECT_EQ(Services::instance->registrado, signsOn);
    }
}

}  // namespace
}  // namespace kolbrix
