/*
 * Runs start-up, sign-on, save upload and sign-out against a test server and checks which copy of
 * the save wins. Gold marks a save, so a test can tell apart the loaded profile, the stored local
 * save, its backup and the server's copy by one number. Faults are injected through the server's
 * answers, and server.intercept is cleared where a test goes on with a healthy server. Most tests
 * end a step with Settle, because requests finish over several frames.
 */
#include "services/LeagueTest.h"
#include "services/account/SaveSync.h"
#include "services/account/Services.h"

namespace kolbrix {
namespace {

class AccountTest : public LeagueTest {
protected:
    static Services& Account() { return *Services::instance; }

    // Waits for a whole chain of requests, since an answer may lead to another request some frames
    // later. It returns after five frames in a row without one in flight. A request sets the
    // counter to 0, which the loop raises to 1, so four more quiet frames must follow it.
    void Settle() {
        for (int quietFrames = 0; quietFrames < 5; ++quietFrames) {
            RunFrames(1);
            if (engine->realRequests > 0) quietFrames = 0;
            RunUntil([this] { return engine->realRequests == 0; });
        }
    }

    // Restarts the game and runs the chain that GetURl begins. loginOk marks the end of that chain
    // and not its success: it also turns true after a timeout. Whether the player is signed in is
    // told by registrado.
    void StartUp() {
        Restart();
        Account().GetURl();
        RunUntil([] { return Account().loginOk; });
        Settle();
    }

    // The two tokens are taken by their position in the link's query, so their order there
    // matters.
    void SignOn() {
        const auto link = url::Parse(JsonView::Parse(server.league.fans.SignIn())["link"].Text());
        const NamedTexts tokens = url::DecodeForm(link->query);
        Account().SendTokens(tokens[0].second, tokens[1].second);
        Settle();
    }

    // Stores a save that is recognised by its gold. The ASSERT returns from this helper alone, so
    // a failed write is recorded while the calling test goes on.
    static void Save(int gold) {
        Profile().tutorialDone = true;
        Profile().SetGold(gold);
        ASSERT_TRUE(Profile().dataManager->SaveData());
    }

    void SignOnAndSave(int gold) {
        StartUp();
        SignOn();
        Save(gold);
        Settle();
        // Empties the request log, so that a test sees just the requests it causes itself.
        server.TakeRequests();
    }

    // Gives -1 when the gold is missing or no integer, a value that no test saves.
    static int GoldIn(const std::string& save) { return JsonView::Parse(save)["gold"].Int().value_or(-1); }
    static int LocalGold() { return GoldIn(SaveSync::LocalSave()); }
    int ServerGold() const { return GoldIn(server.league.fans.SavedGame()); }
};

TEST_F(AccountTest, AGuestsStartUpAsksThreeThingsAndEndsUnsigned) {
    server.league.fans.verdict = "2";
    locale = "es-ES";
    StartUp();
    const auto requests = server.TakeRequests();
    ASSERT_EQ(Lines(requests), (Texts{"GET /fan/config/url", "GET /fan/config", "POST /fan/user/login uuid={device}"}));
    for (const HttpRequest& request : requests) {
        EXPECT_EQ(FindValue(request.headers, "x-uuid"), Platform::Get().device.uniqueIdentifier);
        EXPECT_EQ(FindValue(request.headers, "x-version"), Platform::Get().device.appVersion);
        EXPECT_EQ(FindValue(request.headers, "User-Agent"), "Android");
        // Of the three requests the login alone has a body, and it alone names the language, cut
        // from "es-ES" to "es".
        EXPECT_EQ(FindValue(request.headers, "x-language"), request.body.empty() ? "" : "es");
    }
    EXPECT_EQ(FindValue(requests[2].headers, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(Account().registrado);
    EXPECT_EQ(Account().obsolete, "2");
    EXPECT_EQ(Account().urlSSO, server.Origin() + "/fan/sign-on");
}

TEST_F(AccountTest, ASignOnLinksTheDeviceAndUploadsDecryptToTheSave) {
    StartUp();
    server.TakeRequests();
    SignOn();
    EXPECT_THAT(
        Lines(server.TakeRequests()).at(0),
        testing::MatchesRegex(R"(POST /fan/user/sso-login access_token=\w+&refresh_token=\w+&uuid=\{device\})"));
    EXPECT_EQ(Take(Outside().attribution.log).at(0)["params"]["fan_id"], Account().fanID);

    // The same gold is saved twice. Both saves must be uploaded, and their encrypted bodies must
    // differ.
    for (int twice = 0; twice < 2; ++twice) {
        Save(5);
        Settle();
    }
    const auto uploads = server.TakeRequests();
    ASSERT_EQ(uploads.size(), 2U);
    EXPECT_THAT(Lines(uploads)[0], testing::MatchesRegex(R"(POST /fan/user/game-data data=[0-9a-f]+&uuid=\{device\})"));
    EXPECT_NE(uploads[0].body, uploads[1].body);
    EXPECT_EQ(FindValue(uploads[0].headers, "x-session"), Account().session);
    EXPECT_EQ(server.league.fans.SavedGame(), SaveSync::LocalSave());

    StartUp();
    EXPECT_TRUE(Account().registrado);
    EXPECT_EQ(Account().game_data, server.league.fans.SavedGame());
    // The local save and the server's copy were equal at the start, so nothing was replaced and no
    // backup was written.
    EXPECT_FALSE(Stored().HasKey(SaveSync::kBackupKey));
}

TEST_F(AccountTest, ASignOnFillsAnEmptyAccountAndOtherwiseLoadsItsCopy) {
    StartUp();
    Save(7);
    SignOn();
    EXPECT_EQ(ServerGold(), 7);
    EXPECT_EQ(Profile().gold(), 7);

    // Another device, whose guest saves just as the sign-on goes out.
    Restart();
    Platform::Get().device.uniqueIdentifier = "another";
    Account().GetURl();
    Settle();
    // There is no Settle before the sign-on, so this save has not been waited for. The account
    // already holds 7, which must win on both sides, while the guest's 1 moves to the backup.
    Save(1);
    SignOn();
    EXPECT_EQ(ServerGold(), 7);
    EXPECT_EQ(Profile().gold(), 7);
    EXPECT_EQ(GoldIn(Stored().GetString(SaveSync::kBackupKey)), 1);
}

TEST_F(AccountTest, ASignOnWhoseAnswerIsLostNeverLetsTheGuestsSaveOverwriteTheAccount) {
    SignOnAndSave(7);
    Account().CerrarSesionPost();
    RunUntil([this] { return engine->quitRequested; });
    StartUp();

    // One that is plainly refused holds nothing back.
    Account().SendTokens("stale", "stale");
    Settle();
    Save(1);
    Settle();
    EXPECT_THAT(server.TakeRequests().back().url, testing::EndsWith("game-data"));

    // The server handles the login in full and just its answer is lost. The account is then linked
    // on the server while the game still takes the player for a guest, and an upload in that state
    // could replace the 7 with a 2.
    server.intercept = [this](const HttpRequest& request) {
        HttpResponse answer = server.league.Handle(request);
        if (request.url.ends_with("login")) answer.transportError = "cut";
        return std::optional(answer);
    };
    SignOn();
    // The second pass follows a restart, so the hold on uploads has to outlive the running game.
    for (int run = 0; run < 2; ++run) {
        ASSERT_FALSE(Account().registrado);
        Save(2);
        Settle();
        EXPECT_EQ(ServerGold(), 7);
        StartUp();
    }

    server.intercept = {};
    // A login that gets through settles the doubt: the account's 7 is loaded in place of the
    // guest's 2, and uploads work again.
    StartUp();
    EXPECT_EQ(Profile().gold(), 7);
    Save(8);
    Settle();
    EXPECT_EQ(ServerGold(), 8);
}

TEST_F(AccountTest, OneUploadRunsAtATimeAndTheNewestWins) {
    SignOnAndSave(0);
    for (int gold = 1; gold <= 20; ++gold) {
        Save(gold);
        // One frame is too short to wait for an upload, so saves pile up behind the one in flight.
        // What counts is that the last, 20, arrives.
        RunFrames(1);
        EXPECT_LE(engine->realRequests, 1);
    }
    Settle();
    EXPECT_EQ(ServerGold(), 20);
    EXPECT_FALSE(SaveSync::IsUnconfirmed());
}

TEST_F(AccountTest, ProgressThatTheServerMissedSurvivesTheNextStart) {
    SignOnAndSave(1);
    // The upload fails, or a 200 brings a web page in place of the server's answer, or the whole
    // service is down, login included. The page must not count as a confirmation.
    const std::pair<const char*, HttpResponse> mishaps[] = {
        {"game-data", {500}}, {"game-data", {200, "<html>Sign in to the hotel's network</html>"}}, {"/fan/", {503}}};
    int gold = 1;
    for (const auto& [part, answer] : mishaps) {
        Answer(part, answer);
        StartUp();
        Save(++gold);
        Settle();
        server.intercept = {};
        // The server still has the older gold here. The unconfirmed local save must win over it
        // and then be uploaded.
        StartUp();
        EXPECT_EQ(Profile().gold(), gold);
        EXPECT_EQ(ServerGold(), gold);
    }
}

TEST_F(AccountTest, AServerCopyReplacesAConfirmedSaveOrAnotherAccountsButKeepsABackup) {
    SignOnAndSave(1);
    Answer("login", {200, R"({"user":{"id":1,"fan_id":")" + Account().fanID + R"(","game_data":{"gold":2}}})"});
    StartUp();
    EXPECT_EQ(LocalGold(), 2);
    EXPECT_EQ(GoldIn(Stored().GetString(SaveSync::kBackupKey)), 1);

    // This 3 is not waited for, yet the next login belongs to another account. Its copy is loaded
    // all the same, and the 3 is kept in the backup; an unconfirmed save holds its ground within
    // its own account.
    Save(3);
    Answer("login", {200, R"({"user":{"id":2,"fan_id":"somebody else","game_data":{"gold":4}}})"});
    StartUp();
    EXPECT_EQ(Profile().gold(), 4);
    EXPECT_EQ(GoldIn(Stored().GetString(SaveSync::kBackupKey)), 3);

    Answer("login", {200, R"({"user":{"id":3,"fan_id":"a third","game_data":{}}})"});
    StartUp();
    EXPECT_EQ(Profile().gold(), 4) << "an empty copy must not load as an empty profile";
}

TEST_F(AccountTest, ABadAnswerAtAnyStepLeavesAGuestWithTheLocalSave) {
    SignOnAndSave(1);
    const std::vector<HttpResponse> failures{{500}, {302}, {200, "<html>"}, {200, R"({"user":)"}, {200, "{}{}", "cut"}};
    std::vector<std::pair<std::string, HttpResponse>> cases;
    // Three steps with five failures and the seven login shapes below make 22 cases. They share
    // one local save, so damage done by one would also show in those after it.
    for (const char* step : {"/config/url", "/config", "/login"}) {
        for (const HttpResponse& failure : failures) cases.emplace_back(step, failure);
    }
    for (const char* shape :
         {"", "[]", "{}", R"({"user":7})", R"({"user":{"id":1,"game_data":"x"}})",
          R"({"user":{"id":1,"game_data":{"colour":"blue"}}})", R"({"user":{"id":1,"game_data":{"gold":"lots"}}})"}) {
        cases.emplace_back("/login", HttpResponse{200, shape});
    }
    for (const auto& [step, answer] : cases) {
        SCOPED_TRACE(step + " " + answer.body);
        server.intercept = [&](const HttpRequest& request) {
            // Matching the end of the address keeps the steps apart: "/config" does not match a
            // request for "/config/url".
            return request.url.ends_with(step) ? std::optional(answer) : std::nullopt;
        };
        StartUp();
        EXPECT_FALSE(Account().registrado);
        EXPECT_EQ(Account().obsolete, "0");
        EXPECT_EQ(Account().game_data, "");
        EXPECT_EQ(LocalGold(), 1);
    }
}

TEST_F(AccountTest, AddressesThatAreNotHttpsAndUnreadableVerdictsAreIgnored) {
    Answer("/config", {200, R"({"link":"http://example.com","obsolete":"soon","config":{"sso_url":"file:///x"}})"});
    StartUp();
    EXPECT_EQ(Account().urlService, server.Origin() + "/fan");
    EXPECT_EQ(Account().urlSSO, "");
    EXPECT_EQ(Account().obsolete, "0");

    // An accepted link becomes the base of the next request, and a verdict sent as a number is
    // kept as the text "1".
    Answer("/config/url", {200, R"({"link":")" + server.Origin() + R"(/moved","obsolete":1})"});
    StartUp();
    EXPECT_EQ(Lines(server.TakeRequests()).back(), "GET /moved/config");
    EXPECT_EQ(Account().obsolete, "1");
}

TEST_F(AccountTest, AStalledRequestEndsTheChainAfterTenSeconds) {
    servicesFile.clear();
    Restart();
    Outside().http.conduct = [](const HttpRequest&) { return Conduct{Conduct::Stalls}; };
    Account().GetURl();
    // Brackets the limit of ten seconds, at 9.8 and 10.2. The limit ends the whole chain: if the
    // later steps were still tried, they would stall as well and loginOk would come much later.
    RunFor(9.8);
    EXPECT_FALSE(Account().loginOk);
    RunFor(0.4);
    EXPECT_TRUE(Account().loginOk);
    EXPECT_EQ(Account().obsolete, "0");
}

TEST_F(AccountTest, OnlyASignOutThatSucceededWipesThePreferencesAndTheLastSaveGoesFirst) {
    SignOnAndSave(1);
    for (const HttpResponse& failure : {HttpResponse{500}, HttpResponse{200, "<html>"}}) {
        Answer("logout", failure);
        Account().CerrarSesionPost();
        Settle();
        EXPECT_EQ(LocalGold(), 1);
        EXPECT_FALSE(engine->quitRequested);
    }
    server.intercept = {};
    Save(2);
    // Signing out directly after the save leaves the upload to the sign-out itself. The server
    // must have the 2, and the logout must be the last request.
    Account().CerrarSesionPost();
    RunUntil([this] { return engine->quitRequested; });
    EXPECT_EQ(Lines(server.TakeRequests()).back(), "POST /fan/user/logout uuid={device}");
    EXPECT_EQ(SaveSync::LocalSave(), "");
    EXPECT_EQ(ServerGold(), 2);

    StartUp();
    EXPECT_FALSE(Account().registrado);
}

// Signing out closes the game, which saves what a full disk held back: not after the wipe.
TEST_F(AccountTest, ASignOutLeavesNothingOfWhatAFullDiskHeldBack) {
    SignOnAndSave(1);
    Stored().FailWrites(true);
    Profile().SetGold(2);
    EXPECT_FALSE(Profile().dataManager->SaveData());
    // Writes work again before the sign-out, so a late write of the held-back profile would
    // succeed and be noticed.
    Stored().FailWrites(false);
    Account().CerrarSesionPost();
    RunUntil([this] { return engine->quitRequested; });
    engine->appQuit.Cast();
    EXPECT_FALSE(Stored().HasKey(DataManager::kProfileKey));
    EXPECT_FALSE(Stored().HasKey("SOUND_ACTIVE"));
    EXPECT_EQ(ServerGold(), 1);
}

TEST_F(AccountTest, ASignOutWaitsUntilTheServerHasTheLastSave) {
    SignOnAndSave(1);
    Answer("game-data", {500});
    Save(2);
    Account().CerrarSesionPost();
    // The failed upload must stop the sign-out before its logout request, because the wipe would
    // destroy the one copy of the 2.
    Settle();
    EXPECT_FALSE(engine->quitRequested);
    EXPECT_EQ(LocalGold(), 2);
    for (const std::string& line : Lines(server.TakeRequests())) EXPECT_EQ(line.find("logout"), std::string::npos);

    server.intercept = {};
    Account().CerrarSesionPost();
    RunUntil([this] { return engine->quitRequested; });
    EXPECT_EQ(ServerGold(), 2);
}

TEST_F(AccountTest, ConsentsGoThereAndBack) {
    std::vector<std::pair<int, bool>> heard;
    Services::GetConsents.Add(scene.Get(), [&heard](int row, bool given) { heard.emplace_back(row, given); });
    Account().SetUserConsents("league-news,profiling", "partner-offers");
    Settle();
    Account().UserConsents();
    Settle();
    EXPECT_EQ(Lines(server.TakeRequests()),
              (Texts{"POST /fan/user/consent consented_ids=league-news%2Cprofiling&not_consented_ids=partner-offers"
                     "&uuid={device}",
                     "GET /fan/user/consent"}));
    // Four rows are heard although three consents were named, so a row that was in neither list
    // comes back as not given.
    EXPECT_EQ(heard, (decltype(heard){{0, true}, {1, false}, {2, true}, {3, false}}));
}

TEST_F(AccountTest, TheAppsPanelMayOpenFromTheSecondStartOfADay) {
    RunFrames(1);
    EXPECT_FALSE(Account().puedoAbrirQuarn);
    StartUp();
    EXPECT_TRUE(Account().puedoAbrirQuarn);
    // The game is not restarted here: opening the panel has to check the date again and not rely
    // on the flag from the start.
    engine->clock.SetWallClock(DateTime::Now().NextMidnight());
    EXPECT_FALSE(Services::AbrirPanelQuarn());
}

}  // namespace
}  // namespace kolbrix
